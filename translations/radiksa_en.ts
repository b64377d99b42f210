<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="lt">
<context>
    <name>CommandLine</name>
    <message>
        <source>FAILAS</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>failo vardo</source>
        <translation>a file name</translation>
    </message>
    <message>
        <source>kiekvieno testo, ir nebaigto, uždavinius įrašyti
į žurnalą FAILAS (CSV); „~/“ pradžioje – namų
aplankas, „%u“ – naudotojo vardas.</source>
        <translation>append the problems of every test, unfinished ones
too, to the journal FILE (CSV); a leading &quot;~/&quot; is
the home folder, &quot;%u&quot; the login name.</translation>
    </message>
    <message>
        <source>JUNGTIS</source>
        <translation>CONNINFO</translation>
    </message>
    <message>
        <source>jungties eilutės</source>
        <translation>a connection string</translation>
    </message>
    <message>
        <source>kiekvieno testo rezultatus nusiųsti į mokyklos
PostgreSQL duomenų bazę; JUNGTIS – libpq jungties
eilutė, pvz. „service=radiksa“ arba
„postgresql://radiksa@db.mokykla.lan/radiksa“.</source>
        <translation>send the results of every test to the school&apos;s
PostgreSQL database; CONNINFO is a libpq connection
string, e.g. &quot;service=radiksa&quot; or
&quot;postgresql://radiksa@db.mokykla.lan/radiksa&quot;.</translation>
    </message>
    <message>
        <source>KALBA</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>kalbos kodo</source>
        <translation>a language code</translation>
    </message>
    <message>
        <source>išvardyti laukiančius rezultatus su paskutine klaida</source>
        <translation>list the waiting results with the last error</translation>
    </message>
    <message>
        <source>parodyti šį aprašą ir baigti</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>parodyti programos versiją bei licenciją ir baigti</source>
        <translation>show the program&apos;s version and licence and exit</translation>
    </message>
    <message>
        <source>nežinomas argumentas „%1“</source>
        <translation>unknown argument “%1”</translation>
    </message>
    <message>
        <source>parinktis %1 reikšmės neturi</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>parinkčiai %1 reikia %2</source>
        <translation>option %1 needs %2</translation>
    </message>
    <message>
        <source>parinkčiai %1 reikia reikšmės</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>nežinoma parinktis „%1“</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>nežinoma kalba „%1“; galimos: %2</source>
        <translation>unknown language “%1”; the languages are: %2</translation>
    </message>
    <message>
        <source>Naudojimas: radiksa</source>
        <translation>Usage: radiksa</translation>
    </message>
    <message>
        <source>[Qt parinktys]</source>
        <translation>[Qt options]</translation>
    </message>
    <message>
        <source>Radiksa – pozicinių skaičiavimo sistemų treniruoklis mokiniams.</source>
        <translation>Radiksa – a drill in positional number systems for school pupils.</translation>
    </message>
    <message>
        <source>Parinktys:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Žurnalą, duomenų bazę ir kalbą galima nustatyti ir raktais „journal“,
„database“ ir „language“ faile ~/.config/radiksa/radiksa.conf arba
/etc/xdg/radiksa/radiksa.conf; mokyklos failo /etc/xdg/radiksa/radiksa.conf
nustatymų nei naudotojo failas, nei komandų eilutė nepakeičia.

Priimamos ir standartinės Qt parinktys, pvz., -platform offscreen, -style Fusion,
-reverse (visos išvardytos žinyne).

Daugiau: man radiksa
</source>
        <translation>The journal, the database and the language can also be set with the keys
&quot;journal&quot;, &quot;database&quot; and &quot;language&quot; in ~/.config/radiksa/radiksa.conf or
/etc/xdg/radiksa/radiksa.conf; what the school&apos;s file /etc/xdg/radiksa/radiksa.conf
sets, neither the user&apos;s file nor the command line can change.

Qt&apos;s standard options are taken too, e.g. -platform offscreen, -style Fusion,
-reverse (the manual page lists them all).

More: man radiksa
</translation>
    </message>
    <message>
        <source>Licencija GPLv3+: GNU GPL 3 arba vėlesnė versija &lt;https://gnu.org/licenses/gpl.html&gt;.
Tai laisva programa: ją galima keisti ir platinti.
Jokia garantija neteikiama, kiek tai leidžia įstatymai.
</source>
        <translation>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>nusiųsti laukiančius rezultatus ir baigti; išeities
kodas 0, kai nieko nebelaukia, 1 – kai dar laukia,
3 – kai yra atidėtų testų</source>
        <translation>send the waiting results and exit; the exit status
is 0 when nothing is left waiting, 1 when tests still
wait, 3 when tests are set aside</translation>
    </message>
    <message>
        <source>atidėtus testus grąžinti į siunčiamų aplanką</source>
        <translation>put the tests set aside back into the outbox</translation>
    </message>
    <message>
        <source>patikrinti ryšį su duomenų baze, TLS, naudotoją,
schemos versiją ir teisę siųsti; išeities kodas 0,
tik jei testą dabar galima nusiųsti</source>
        <translation>check the connection to the database, its TLS, the
login, the schema version and the right to deliver;
the exit status is 0 only if a test could go now</translation>
    </message>
    <message>
        <source>parinkčių %1 ir %2 negalima naudoti kartu</source>
        <translation>options %1 and %2 cannot be used together</translation>
    </message>
    <message>
        <source>lango kalba: %1; be jos – pirmoji
darbalaukio kalba, kurią programa moka,
o jei tokios nėra – lietuvių</source>
        <translation>the program&apos;s language: %1; without it, the
first of the desktop&apos;s languages the program
has, else Lithuanian</translation>
    </message>
    <message>
        <source>Daugiau informacijos: „radiksa --help“.</source>
        <translation>Try &apos;radiksa --help&apos; for more information.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Tikrinti</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Kartoti</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>Po 4 pakartojimų pažynys mažinamas vienu balu, po 7 - 2 balais</source>
        <translation>4 or more retries take 1 point off the grade, 7 or more take 3, 10 or more take 6</translation>
    </message>
    <message>
        <source>&amp;Spręsiu kitą</source>
        <translation>&amp;Next problem</translation>
    </message>
    <message>
        <source>&amp;Baigti</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Rėžimas</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Mokomės</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Kontrolinis</source>
        <translation>Graded</translation>
    </message>
    <message>
        <source>Sprendžiamas uždavinys</source>
        <translation>Current problem</translation>
    </message>
    <message>
        <source>Teisingas atsakymas</source>
        <translation>Correct answer</translation>
    </message>
    <message>
        <source>Atsakymas</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Rezultatai</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Pagrindo laipsnių lentelė</source>
        <translation>Powers of the base</translation>
    </message>
    <message>
        <source>Kopijuoti</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Spausdinti…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Išsaugoti PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Rezultatus galima nukopijuoti, atspausdinti ar išsaugoti PDF faile: spustelėkite dešiniuoju pelės klavišu arba paspauskite Shift+F10.</source>
        <translation>You can copy, print or save the results as a PDF: right-click or press Shift+F10.</translation>
    </message>
    <message>
        <source>Nepavyko išsaugoti PDF failo „%1“: %2.</source>
        <translation>Could not save the PDF file “%1”: %2.</translation>
    </message>
    <message>
        <source>Spausdinti negalima: %1. Rezultatus vis tiek galima išsaugoti PDF faile arba nukopijuoti.</source>
        <extracomment>A message box. %1 is why the printing module could not be loaded, as the toolkit says it.</extracomment>
        <translation>Printing is not available: %1. The results can still be saved as a PDF file or copied.</translation>
    </message>
    <message>
        <source>Jūsų testo rezultatų nepavyko nei išsaugoti šiame kompiuteryje, nei nusiųsti mokytojui, todėl mokytojas jų negaus. Pasakykite apie tai mokytojui.</source>
        <extracomment>A message box as the window closes: a test&apos;s results could not be written on this computer&apos;s disk (it is full, say) nor sent to the school&apos;s database, and are lost.</extracomment>
        <translation>Your test results could not be saved on this computer or sent to your teacher, so your teacher will not get them. Please tell your teacher.</translation>
    </message>
</context>
<context>
    <name>aids</name>
    <message>
        <source>0  dvejetainėje    0<byte value="xd"/>1  dvejetainėje    1<byte value="xd"/>2  dvejetainėje   10<byte value="xd"/>3  dvejetainėje   11<byte value="xd"/>4  dvejetainėje  100<byte value="xd"/>5  dvejetainėje  101<byte value="xd"/>6  dvejetainėje  110<byte value="xd"/>7  dvejetainėje  111<byte value="xd"/>8  dvejetainėje 1000<byte value="xd"/>9  dvejetainėje 1001<byte value="xd"/>10 dvejetainėje 1010<byte value="xd"/>11 dvejetainėje 1011<byte value="xd"/>12 dvejetainėje 1100<byte value="xd"/>13 dvejetainėje 1101<byte value="xd"/>14 dvejetainėje 1110<byte value="xd"/>15 dvejetainėje 1111</source>
        <extracomment>The binary numerals 0-15, one a line, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>0  in binary    0<byte value="xd"/>1  in binary    1<byte value="xd"/>2  in binary   10<byte value="xd"/>3  in binary   11<byte value="xd"/>4  in binary  100<byte value="xd"/>5  in binary  101<byte value="xd"/>6  in binary  110<byte value="xd"/>7  in binary  111<byte value="xd"/>8  in binary 1000<byte value="xd"/>9  in binary 1001<byte value="xd"/>10 in binary 1010<byte value="xd"/>11 in binary 1011<byte value="xd"/>12 in binary 1100<byte value="xd"/>13 in binary 1101<byte value="xd"/>14 in binary 1110<byte value="xd"/>15 in binary 1111</translation>
    </message>
    <message>
        <source>*</source>
        <extracomment>The sign of multiplication in the explanation of an answer: &quot;1*4 + 0*2 + 1*1&quot;.</extracomment>
        <translation>×</translation>
    </message>
</context>
<context>
    <name>delivery</name>
    <message>
        <source>nepavyko įkelti PostgreSQL kliento bibliotekos: %1</source>
        <extracomment>libpq, the PostgreSQL client library, could not be loaded: the loader&apos;s words.</extracomment>
        <translation>the PostgreSQL client library could not be loaded: %1</translation>
    </message>
    <message>
        <source>nepavyko prisijungti prie duomenų bazės: %1</source>
        <extracomment>No connection to the school&apos;s database, or it broke: libpq&apos;s words, in English.</extracomment>
        <translation>could not connect to the database: %1</translation>
    </message>
    <message>
        <source>duomenų bazės serveris neatsakė per %1 s</source>
        <extracomment>The school&apos;s database server did not answer within %1 seconds.</extracomment>
        <translation>the database server did not answer within %1 s</translation>
    </message>
    <message>
        <source>siuntimas nutrauktas: programa baigia darbą</source>
        <translation>sending cut short: the program is quitting</translation>
    </message>
    <message>
        <source>rezultatus siunčia kita šio naudotojo programa</source>
        <translation>another program of this user is sending the results</translation>
    </message>
    <message>
        <source>duomenų bazėje nėra Radiksos schemos (radiksa.schema_version): administratorius turi joje paleisti schema.sql</source>
        <translation>the database has no Radiksa schema (radiksa.schema_version): an administrator must run schema.sql in it</translation>
    </message>
    <message>
        <source>duomenų bazės lentelėje radiksa.schema_version turi būti viena eilutė</source>
        <translation>the database table radiksa.schema_version must hold one row</translation>
    </message>
    <message>
        <source>duomenų bazės Radiksos schema yra %1 versijos, senesnė nei šios programos (%2): administratorius turi paleisti šios Radiksos schema.sql</source>
        <extracomment>%1 the database&apos;s schema version, %2 the one this program writes to.</extracomment>
        <translation>the database’s Radiksa schema is of version %1, older than this program’s (%2): an administrator must run this Radiksa’s schema.sql</translation>
    </message>
    <message>
        <source>duomenų bazės Radiksos schema yra %1 versijos, naujesnė nei šios programos (%2): reikia atnaujinti Radiksą</source>
        <extracomment>%1 the database&apos;s schema version, %2 the one this program writes to.</extracomment>
        <translation>the database’s Radiksa schema is of version %1, newer than this program’s (%2): Radiksa must be upgraded</translation>
    </message>
    <message>
        <source>duomenų bazė atsisakė: %1</source>
        <extracomment>The server refused a statement: its own words, in English.</extracomment>
        <translation>the database refused: %1</translation>
    </message>
    <message>
        <source>duomenų bazė atmetė: %1</source>
        <extracomment>The server refused one test for its values and it was set aside: the server&apos;s words.</extracomment>
        <translation>the database rejected the test: %1</translation>
    </message>
    <message>
        <source>duomenų bazė atšaukė siuntimą</source>
        <translation>the database rolled the sending back</translation>
    </message>
    <message>
        <source>nežinomas namų aplankas</source>
        <extracomment>No outbox can be made: neither $XDG_STATE_HOME nor $HOME is set.</extracomment>
        <translation>no home folder is known</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <extracomment>A file step failed: the file&apos;s path, then the system&apos;s description of the error.</extracomment>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>nepavyko pašalinti nusiųstų testų: %1</source>
        <extracomment>The tests reached the database but their files could not be removed: the file&apos;s fault.</extracomment>
        <translation>the tests sent could not be removed: %1</translation>
    </message>
    <message>
        <source>sugadintas failas: %1</source>
        <extracomment>A file in the outbox that holds no readable test: what is wrong with it.</extracomment>
        <translation>damaged file: %1</translation>
    </message>
    <message>
        <source>laukia testų, įrašytų naujesnės Radiksos versijos: juos nusiųs tik ji</source>
        <translation>tests written by a newer version of Radiksa are waiting: only it will send them</translation>
    </message>
    <message>
        <source>failo vardas nesutampa su testo identifikatoriumi</source>
        <translation>the file’s name does not match the test’s id</translation>
    </message>
    <message>
        <source>failas nebaigtas</source>
        <extracomment>Why a file in the outbox holds no test: it ends before its last line.</extracomment>
        <translation>the file is incomplete</translation>
    </message>
    <message>
        <source>tai ne laukiančio testo failas</source>
        <translation>this is not the file of a waiting test</translation>
    </message>
    <message>
        <source>failo formato versija %1, o ši programa skaito %2</source>
        <extracomment>A file in the outbox of a later format: %1 its version, %2 the one this program writes.</extracomment>
        <translation>the file’s format is of version %1, and this program reads %2</translation>
    </message>
    <message>
        <source>netinkama reikšmė eilutėje %1</source>
        <translation>an invalid value on line %1</translation>
    </message>
    <message>
        <source>netinkama uždavinio eilutė %1</source>
        <extracomment>A problem&apos;s line of a file in the outbox is not one: %1 the line&apos;s number.</extracomment>
        <translation>an invalid problem line %1</translation>
    </message>
    <message>
        <source>netinkama eilutė %1</source>
        <translation>an invalid line %1</translation>
    </message>
    <message>
        <source>nėra lauko „%1“</source>
        <translation>the field “%1” is missing</translation>
    </message>
    <message>
        <source>netinkamas lauko „%1“ turinys</source>
        <extracomment>A field of a file in the outbox holds no value of its kind: %1 the field&apos;s name.</extracomment>
        <translation>the field “%1” holds an invalid value</translation>
    </message>
    <message>
        <source>nežinomas laukas</source>
        <translation>an unknown field</translation>
    </message>
    <message>
        <source>nusiųsta testų: %1</source>
        <extracomment>What a try to send results did: %1 the number of tests the school&apos;s database now has.</extracomment>
        <translation>tests sent: %1</translation>
    </message>
    <message>
        <source>rezultatų nepavyko nusiųsti: %1</source>
        <extracomment>A try to send results failed: %1 why.</extracomment>
        <translation>the results could not be sent: %1</translation>
    </message>
    <message>
        <source>atidėta atmestų testų: %1</source>
        <extracomment>Follows the line on a try to send results: %1 tests the database refused, set aside.</extracomment>
        <translation>refused tests set aside: %1</translation>
    </message>
    <message>
        <source>dar laukia: %1</source>
        <extracomment>Follows the line on a try to send results: %1 tests that still wait.</extracomment>
        <translation>still waiting: %1</translation>
    </message>
    <message>
        <source>testo rezultatų nepavyko įrašyti į siunčiamų aplanką: %1; jie laikomi atmintyje ir bus siunčiami</source>
        <extracomment>Standard error: %1 why the test&apos;s file could not be written.</extracomment>
        <translation>the test&apos;s results could not be written into the outbox: %1; they are kept in memory and will be sent</translation>
    </message>
    <message>
        <source>Atidėta testų: %1 (%2); grąžinti: radiksa --retry-rejected</source>
        <extracomment>--pending: %1 the number of tests set aside, %2 their folder.</extracomment>
        <translation>Tests set aside: %1 (%2); to put them back: radiksa --retry-rejected</translation>
    </message>
    <message>
        <source>Nieko nelaukia.</source>
        <extracomment>--send and --pending: the outbox is empty.</extracomment>
        <translation>Nothing is waiting.</translation>
    </message>
    <message>
        <source>duomenų bazė nenustatyta (raktas „database“ arba --database), o laukia testų: %1</source>
        <extracomment>--send: %1 tests wait, and no database is set.</extracomment>
        <translation>no database is set (the key “database” or --database), and tests are waiting: %1</translation>
    </message>
    <message>
        <source>Laukia testų: %1 (%2)</source>
        <extracomment>--pending: %1 the number of tests waiting, %2 their folder.</extracomment>
        <translation>Tests waiting: %1 (%2)</translation>
    </message>
    <message>
        <source>neperskaitomas: %1</source>
        <extracomment>--pending: a waiting file that cannot be read: %1 why.</extracomment>
        <translation>unreadable: %1</translation>
    </message>
    <message>
        <source>%1  %2 testas  %3  baigtas, pažymys %4  %5 (%6)</source>
        <translation>%1  test %2  %3  finished, grade %4  %5 (%6)</translation>
    </message>
    <message>
        <source>%1  %2 testas  %3  nebaigtas, %4 iš 10  %5 (%6)</source>
        <extracomment>--pending, a test left before its end: %4 the position reached, of 10.</extracomment>
        <translation>%1  test %2  %3  unfinished, %4 of 10  %5 (%6)</translation>
    </message>
    <message>
        <source>Paskutinė klaida: %1</source>
        <extracomment>--pending: %1 why the last try to send failed.</extracomment>
        <translation>Last error: %1</translation>
    </message>
    <message>
        <source>Duomenų bazė nenustatyta: raktas „database“ arba --database.</source>
        <translation>No database is set: the key “database” or --database.</translation>
    </message>
    <message>
        <source>Grąžinta į siunčiamų aplanką testų: %1</source>
        <extracomment>--retry-rejected: %1 the tests put back into the outbox, to be sent by the next try.</extracomment>
        <translation>Tests put back into the outbox: %1</translation>
    </message>
    <message>
        <source>gerai</source>
        <extracomment>--check: a check&apos;s verdict, at the start of its line.</extracomment>
        <translation>ok</translation>
    </message>
    <message>
        <source>pastaba</source>
        <translation>note</translation>
    </message>
    <message>
        <source>klaida</source>
        <translation>error</translation>
    </message>
    <message>
        <source>prisijungimas</source>
        <extracomment>--check: the name of the check of the connection to the school&apos;s database.</extracomment>
        <translation>connection</translation>
    </message>
    <message>
        <source>duomenų bazė nenustatyta (raktas „database“ arba --database)</source>
        <translation>no database is set (the key “database” or --database)</translation>
    </message>
    <message>
        <source>pavyko</source>
        <translation>made</translation>
    </message>
    <message>
        <source>TLS</source>
        <extracomment>--check: the name of the check of the connection&apos;s encryption.</extracomment>
        <translation>TLS</translation>
    </message>
    <message>
        <source>nenaudojamas: ryšys nešifruotas</source>
        <extracomment>--check: the connection is not encrypted; a local socket may need none.</extracomment>
        <translation>not used: the connection is not encrypted</translation>
    </message>
    <message>
        <source>naudotojas</source>
        <extracomment>--check: the name of the check of the database login.</extracomment>
        <translation>login</translation>
    </message>
    <message>
        <source>„%1“ nėra rolės radiksa_pupil narys: rezultatų siųsti negali</source>
        <extracomment>--check: %1 the database login, which may not deliver results.</extracomment>
        <translation>“%1” is not a member of the role radiksa_pupil: it cannot deliver results</translation>
    </message>
    <message>
        <source>„%1“, mokinio paties: testai pažymimi patikrintais</source>
        <extracomment>--check: %1 the pupil&apos;s own database login; the server checks that each test is hers.</extracomment>
        <translation>“%1”, the pupil’s own: tests are marked as verified</translation>
    </message>
    <message>
        <source>„%1“, bendras klasės: testai pažymimi nepatikrintais</source>
        <extracomment>--check: %1 a shared lab login; its tests are marked as not verified.</extracomment>
        <translation>“%1”, a shared lab login: tests are marked as not verified</translation>
    </message>
    <message>
        <source>schemos versija</source>
        <extracomment>--check: the name of the check of the database&apos;s schema version.</extracomment>
        <translation>schema version</translation>
    </message>
    <message>
        <source>teisė siųsti</source>
        <extracomment>--check: the name of the dry run of a test&apos;s delivery, rolled back.</extracomment>
        <translation>right to deliver</translation>
    </message>
    <message>
        <source>bandomasis testas priimtas ir atšauktas</source>
        <extracomment>--check: the dry run of a delivery went through and was rolled back.</extracomment>
        <translation>a trial test was taken and rolled back</translation>
    </message>
    <message>
        <source>atidėta sugadintų failų: %1</source>
        <extracomment>Follows the line on a try to send results: %1 files in the outbox that hold no test, set aside.</extracomment>
        <translation>damaged files set aside: %1</translation>
    </message>
    <message>
        <source>Atidėta, failai sugadinti: %1</source>
        <extracomment>--pending and --send: %1 files set aside that hold no test.</extracomment>
        <translation>Set aside, damaged files: %1</translation>
    </message>
    <message>
        <source>Atidėta, duomenų bazė atmetė: %1</source>
        <extracomment>--pending and --send: %1 tests the school&apos;s database refused.</extracomment>
        <translation>Set aside, refused by the database: %1</translation>
    </message>
</context>
<context>
    <name>drill</name>
    <message>
        <source>Dešimtainį skaičių užrašykite dvejetaine sistema.</source>
        <translation>Write the decimal number in binary.</translation>
    </message>
    <message>
        <source>Dvejetainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Write the binary number in decimal.</translation>
    </message>
    <message>
        <source>Į dvejetainę</source>
        <translation>To binary</translation>
    </message>
    <message>
        <source>Iš dvejetainio</source>
        <translation>From binary</translation>
    </message>
    <message>
        <source>Dvejetainėje sistemoje skaitmenys mažesni už 2!</source>
        <translation>Binary uses only the digits 0 and 1!</translation>
    </message>
    <message>
        <source>2 nuliniame =    1<byte value="xd"/>2 pirmame   =    2<byte value="xd"/>2 kvadratu  =    4<byte value="xd"/>2 kubu      =    8<byte value="xd"/>2 ketvirtame=   16<byte value="xd"/>2 penktame  =   32<byte value="xd"/>2 šeštame   =   64<byte value="xd"/>2 septintme =  128<byte value="xd"/>2 ašuntame  =  256<byte value="xd"/>2 devintame =  512<byte value="xd"/>2 dešitame  = 1024</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>2 to the 0th  =    1<byte value="xd"/>2 to the 1st  =    2<byte value="xd"/>2 squared     =    4<byte value="xd"/>2 cubed       =    8<byte value="xd"/>2 to the 4th  =   16<byte value="xd"/>2 to the 5th  =   32<byte value="xd"/>2 to the 6th  =   64<byte value="xd"/>2 to the 7th  =  128<byte value="xd"/>2 to the 8th  =  256<byte value="xd"/>2 to the 9th  =  512<byte value="xd"/>2 to the 10th = 1024</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite ketvirtaine sistema.</source>
        <translation>Write the decimal number in base 4.</translation>
    </message>
    <message>
        <source>Ketvirtainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Write the base 4 number in decimal.</translation>
    </message>
    <message>
        <source>Į ketvirtainę</source>
        <translation>To base 4</translation>
    </message>
    <message>
        <source>Iš ketvirtainio</source>
        <translation>From base 4</translation>
    </message>
    <message>
        <source>Ketvirtainėje sistemoje skaitmenys mažesni už 4!</source>
        <translation>Base 4 uses only the digits 0, 1, 2 and 3!</translation>
    </message>
    <message>
        <source>4 nuliniame =    1<byte value="xd"/>4 pirmame   =    4<byte value="xd"/>4 kvadratu  =   16<byte value="xd"/>4 kubu      =   64<byte value="xd"/>4 ketvirtame=  256<byte value="xd"/>4 penktame  = 1024</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>4 to the 0th  =    1<byte value="xd"/>4 to the 1st  =    4<byte value="xd"/>4 squared     =   16<byte value="xd"/>4 cubed       =   64<byte value="xd"/>4 to the 4th  =  256<byte value="xd"/>4 to the 5th  = 1024</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite aštuntaine sistema.</source>
        <translation>Write the decimal number in base 8.</translation>
    </message>
    <message>
        <source>Aštuntainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Write the base 8 number in decimal.</translation>
    </message>
    <message>
        <source>Į aštuntainę</source>
        <translation>To base 8</translation>
    </message>
    <message>
        <source>Iš aštuntainio</source>
        <translation>From base 8</translation>
    </message>
    <message>
        <source>Aštuntainėje sistemoje skaitmenys mažesni už 8!</source>
        <translation>Base 8 uses only the digits 0 to 7!</translation>
    </message>
    <message>
        <source>8 nuliniame =    1<byte value="xd"/>8 pirmame   =    8<byte value="xd"/>8 kvadratu  =   64<byte value="xd"/>8 kubu      =   512<byte value="xd"/>8 ketvirtame=  4096</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>8 to the 0th  =    1<byte value="xd"/>8 to the 1st  =    8<byte value="xd"/>8 squared     =   64<byte value="xd"/>8 cubed       =  512<byte value="xd"/>8 to the 4th  = 4096</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite devintaine sistema.</source>
        <translation>Write the decimal number in base 9.</translation>
    </message>
    <message>
        <source>Devintainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Write the base 9 number in decimal.</translation>
    </message>
    <message>
        <source>Į devintainę</source>
        <translation>To base 9</translation>
    </message>
    <message>
        <source>Iš devintainio</source>
        <translation>From base 9</translation>
    </message>
    <message>
        <source>Devintainėje sistemoje skaitmenys mažesni už 9!</source>
        <translation>Base 9 uses only the digits 0 to 8!</translation>
    </message>
    <message>
        <source>9 nuliniame =    1<byte value="xd"/>9 pirmame   =    9<byte value="xd"/>9 kvadratu  =   81<byte value="xd"/>9 kubu      =   729</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>9 to the 0th  =    1<byte value="xd"/>9 to the 1st  =    9<byte value="xd"/>9 squared     =   81<byte value="xd"/>9 cubed       =  729</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite šešioliktaine sistema.</source>
        <translation>Write the decimal number in base 16.</translation>
    </message>
    <message>
        <source>Šešioliktainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Write the base 16 number in decimal.</translation>
    </message>
    <message>
        <source>Į šešioliktainę</source>
        <translation>To base 16</translation>
    </message>
    <message>
        <source>Iš šešioliktainio</source>
        <translation>From base 16</translation>
    </message>
    <message>
        <source>Atsakyme turėrų būti skaičius arba didžiosios raidės A, B, C, D, E, F.</source>
        <translation>Base 16 uses only the digits 0 to 9 and the capital letters A to F!</translation>
    </message>
    <message>
        <source>16 nuliniame =   1<byte value="xd"/>16 pirmame   =  16<byte value="xd"/>16 kvadratu  =   256</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>16 to the 0th =    1<byte value="xd"/>16 to the 1st =   16<byte value="xd"/>16 squared    =  256</translation>
    </message>
    <message>
        <source>Uždavinio Nr.%1.  Pakartojimai %2.</source>
        <extracomment>The status line after a repeat: the problem&apos;s number (1-10), then the number of repeats.</extracomment>
        <translation>Problem %1.  Retries: %2.</translation>
    </message>
    <message>
        <source>Uždavinio Nr.%1.</source>
        <extracomment>The status line of the next problem: its number (1-10).</extracomment>
        <translation>Problem %1.</translation>
    </message>
    <message>
        <source>Uždavinio Nr.%1.   Pakartojimai %2.</source>
        <extracomment>The status line of the next problem: its number (1-10), then the number of repeats so far.</extracomment>
        <translation>Problem %1.   Retries: %2.</translation>
    </message>
    <message>
        <source>Teisingai</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Klaida!</source>
        <translation>Wrong!</translation>
    </message>
    <message>
        <source>Toliau</source>
        <extracomment>The caption of the button that goes on to the next problem, after a correct answer.</extracomment>
        <translation>Next</translation>
    </message>
    <message>
        <source>Sudėkite du dvejetainius skaičius.</source>
        <translation>Add the two binary numbers.</translation>
    </message>
    <message>
        <source>Sudauginkite du dvejetainius skaičius.</source>
        <translation>Multiply the two binary numbers.</translation>
    </message>
    <message>
        <source>Dešimtainis sk.</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Jūsų ats.</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>Teisingas ats.</source>
        <translation>Correct answer</translation>
    </message>
    <message>
        <source>Iš kelinto karto</source>
        <translation>Attempt</translation>
    </message>
    <message>
        <source>Į ką versta</source>
        <translation>Converted to</translation>
    </message>
    <message>
        <source>Ne dešimtainis sk.</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Jūsų ats. - dešimtainis sk. </source>
        <translation>Decimal answer</translation>
    </message>
    <message>
        <source>Iš ko versta</source>
        <translation>Converted from</translation>
    </message>
    <message>
        <source>Pirmas sk.</source>
        <translation>First number</translation>
    </message>
    <message>
        <source>Veiksmas. </source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Antras sk.</source>
        <translation>Second number</translation>
    </message>
    <message>
        <source>Jūsų atsakymas </source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>Pažymys  %1</source>
        <extracomment>The grade line under the results: the grade, 1-10.</extracomment>
        <translation>Grade: %1</translation>
    </message>
    <message>
        <source>%1 gerai</source>
        <extracomment>A pupil&apos;s answer in the results, judged right.</extracomment>
        <translation>%1 (right)</translation>
    </message>
    <message>
        <source>%1 klaida</source>
        <extracomment>A pupil&apos;s answer in the results, judged wrong.</extracomment>
        <translation>%1 (wrong)</translation>
    </message>
    <message>
        <source>&amp;1 testas</source>
        <translation>Test &amp;1</translation>
    </message>
    <message>
        <source>(vertimas iš dešimtainės į kitas sistemas)</source>
        <translation>Decimal into base 2, 4, 8, 9 and 16</translation>
    </message>
    <message>
        <source>&amp;2 testas</source>
        <translation>Test &amp;2</translation>
    </message>
    <message>
        <source> (vertimas iš kitų sistemų į dešimtainę)</source>
        <translation>Base 2, 4, 8, 9 and 16 into decimal</translation>
    </message>
    <message>
        <source>&amp;3 testas</source>
        <translation>Test &amp;3</translation>
    </message>
    <message>
        <source> (sudėtis ir daugyba dvejetainėje sistemoje)</source>
        <translation>Binary addition and multiplication</translation>
    </message>
    <message>
        <source> + </source>
        <extracomment>Test 3: the sign between two binary numbers added, in the results, with a blank either side.</extracomment>
        <translation> + </translation>
    </message>
    <message>
        <source> X </source>
        <extracomment>Test 3: the sign between two binary numbers multiplied, in the results, with a blank either side.</extracomment>
        <translation> × </translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <extracomment>Test 3: two binary numbers to add, %1 and %2.</extracomment>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>%1 X %2</source>
        <extracomment>Test 3: two binary numbers to multiply, %1 and %2.</extracomment>
        <translation>%1 × %2</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>Nurodytas kelias nėra paprastas failas.</source>
        <translation>The path given is not a regular file.</translation>
    </message>
    <message>
        <source>Nėra aplanko, kuriame turi būti žurnalo failas.</source>
        <translation>The folder that should hold the journal file does not exist.</translation>
    </message>
    <message>
        <source>Dalis kelio į žurnalo failą nėra aplankas.</source>
        <translation>Part of the path to the journal file is not a folder.</translation>
    </message>
    <message>
        <source>Nėra teisės rašyti į šį failą ar į jo aplanką.</source>
        <translation>You may not write to this file or to its folder.</translation>
    </message>
    <message>
        <source>Nurodytas kelias yra aplankas, o ne failas.</source>
        <translation>The path given is a folder, not a file.</translation>
    </message>
    <message>
        <source>Diske nebeliko vietos.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Failas pasiekė didžiausią leidžiamą dydį.</source>
        <translation>The file has reached the largest size allowed.</translation>
    </message>
    <message>
        <source>Failų sistema, kurioje yra failas, skirta tik skaityti.</source>
        <translation>The file system that holds the file is read-only.</translation>
    </message>
    <message>
        <source>Išnaudota jums skirta vieta diske (kvota).</source>
        <translation>You have used up your disk space (quota).</translation>
    </message>
    <message>
        <source>Failo kelias per ilgas.</source>
        <translation>The path of the file is too long.</translation>
    </message>
    <message>
        <source>Kelyje į failą per daug simbolinių nuorodų.</source>
        <translation>The path to the file has too many symbolic links.</translation>
    </message>
    <message>
        <source>Įvyko disko skaitymo ar rašymo klaida.</source>
        <translation>The disk could not be read or written.</translation>
    </message>
    <message>
        <source>Nepavyko įrašyti į žurnalą: %1.</source>
        <extracomment>The cause of a failed write to the journal that has no sentence of its own: the system&apos;s description of the error, in English.</extracomment>
        <translation>Could not write to the journal: %1.</translation>
    </message>
    <message>
        <source>Nepavyko įrašyti rezultatų į žurnalą „%1“.

Priežastis: %2

Rezultatai liko lentelėje: juos galima nukopijuoti, išspausdinti arba išsaugoti. Baigus kitą testą, bus vėl bandoma įrašyti į žurnalą.</source>
        <extracomment>The box when a finished test could not be written to the journal: the file&apos;s path, then the cause.</extracomment>
        <translation>Could not write the results to the journal “%1”.

Reason: %2

The results are still in the table: you can copy, print or save them. The program will try the journal again after the next test.</translation>
    </message>
    <message>
        <source>Testas: %1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>Režimas: %1</source>
        <translation>Mode: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Mokinys: %1</source>
        <translation>Pupil: %1</translation>
    </message>
    <message>
        <source>radiksa: nepavyko įrašyti nebaigto testo į žurnalą „%1“: %2
</source>
        <extracomment>A line on standard error when a test left unfinished as the window closed could not be written to the journal: the file&apos;s path, then the cause.</extracomment>
        <translation>radiksa: the unfinished test could not be written to the journal “%1”: %2
</translation>
    </message>
    <message>
        <source>radiksa-%1-testas-%2.pdf</source>
        <extracomment>The file name a saved results sheet is offered under: %1 the test&apos;s number, %2 the time it ended. Letters, digits and dashes only.</extracomment>
        <translation>radiksa-%1-test-%2.pdf</translation>
    </message>
    <message>
        <source>radiksa: žurnalo „%1“ paskutinė eilutė buvo nebaigta; ji perkelta į „%2“.
</source>
        <extracomment>A line on standard error when the journal&apos;s last line was cut short (a write torn by a crash) and was moved out of it: the journal&apos;s path, then the file it went to.</extracomment>
        <translation>radiksa: the last line of the journal “%1” was incomplete; it was moved to “%2”.
</translation>
    </message>
    <message>
        <source>radiksa: žurnalo „%1“ paskutinė eilutė nebaigta, bet jos nepavyko perkelti į „%2“; ji palikta žurnale atskira eilute.
</source>
        <extracomment>A line on standard error when the journal&apos;s last line was cut short and could not be moved out of it: the journal&apos;s path, then the file it should have gone to.</extracomment>
        <translation>radiksa: the last line of the journal “%1” is incomplete, but it could not be moved to “%2”; it was left in the journal as a line of its own.
</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>nepavyko perskaityti „%1“: %2</source>
        <translation>could not read “%1”: %2</translation>
    </message>
    <message>
        <source>--%1 nepaisoma: mokyklos nustatymų failas „%2“ nustato „%1“</source>
        <translation>--%1 ignored: the school&apos;s settings file “%2” sets “%1”</translation>
    </message>
</context>
<context>
    <name>window::ModalFileDialogs</name>
    <message>
        <source>Išsaugoti PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Spausdinti rezultatus</source>
        <translation>Print the results</translation>
    </message>
</context>
</TS>
