<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="lt">
<context>
    <name>CommandLine</name>
    <message>
        <source>FAILAS</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>failo vardo</source>
        <translation>nazwy pliku</translation>
    </message>
    <message>
        <source>kiekvieno testo, ir nebaigto, uždavinius įrašyti
į žurnalą FAILAS (CSV); „~/“ pradžioje – namų
aplankas, „%u“ – naudotojo vardas.</source>
        <translation>dopisywanie zadań każdego testu, także nieukończonego,
do dziennika PLIK (CSV); „~/” na początku oznacza
katalog domowy, „%u” – nazwę użytkownika.</translation>
    </message>
    <message>
        <source>JUNGTIS</source>
        <translation>POŁĄCZENIE</translation>
    </message>
    <message>
        <source>jungties eilutės</source>
        <translation>ciągu połączenia</translation>
    </message>
    <message>
        <source>kiekvieno testo rezultatus nusiųsti į mokyklos
PostgreSQL duomenų bazę; JUNGTIS – libpq jungties
eilutė, pvz. „service=radiksa“ arba
„postgresql://radiksa@db.mokykla.lan/radiksa“.</source>
        <translation>wysyłanie wyników każdego testu do szkolnej bazy
PostgreSQL; POŁĄCZENIE to ciąg połączenia libpq,
np. „service=radiksa” lub
„postgresql://radiksa@db.mokykla.lan/radiksa”.</translation>
    </message>
    <message>
        <source>KALBA</source>
        <translation>JĘZYK</translation>
    </message>
    <message>
        <source>kalbos kodo</source>
        <translation>kodu języka</translation>
    </message>
    <message>
        <source>išvardyti laukiančius rezultatus su paskutine klaida</source>
        <translation>wypisanie oczekujących wyników z ostatnim błędem</translation>
    </message>
    <message>
        <source>parodyti šį aprašą ir baigti</source>
        <translation>wyświetlenie tej pomocy i zakończenie</translation>
    </message>
    <message>
        <source>parodyti programos versiją bei licenciją ir baigti</source>
        <translation>wyświetlenie wersji i licencji programu i zakończenie</translation>
    </message>
    <message>
        <source>Naudojimas: radiksa</source>
        <translation>Użycie: radiksa</translation>
    </message>
    <message>
        <source>[Qt parinktys]</source>
        <translation>[opcje Qt]</translation>
    </message>
    <message>
        <source>Radiksa – pozicinių skaičiavimo sistemų treniruoklis mokiniams.</source>
        <translation>Radiksa – ćwiczenia z pozycyjnych systemów liczbowych dla uczniów.</translation>
    </message>
    <message>
        <source>Parinktys:</source>
        <translation>Opcje:</translation>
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
        <translation>Dziennik, bazę danych i język można też ustawić kluczami „journal”,
„database” i „language” w pliku ~/.config/radiksa/radiksa.conf lub
/etc/xdg/radiksa/radiksa.conf; tego, co ustawia plik szkoły
/etc/xdg/radiksa/radiksa.conf, nie zmieni ani plik użytkownika, ani wiersz
poleceń.

Przyjmowane są też standardowe opcje Qt, np. -platform offscreen, -style Fusion,
-reverse (wszystkie wymienia strona podręcznika).

Więcej: man radiksa
</translation>
    </message>
    <message>
        <source>Licencija GPLv3+: GNU GPL 3 arba vėlesnė versija &lt;https://gnu.org/licenses/gpl.html&gt;.
Tai laisva programa: ją galima keisti ir platinti.
Jokia garantija neteikiama, kiek tai leidžia įstatymai.
</source>
        <translation>Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej &lt;https://gnu.org/licenses/gpl.html&gt;.
To jest wolne oprogramowanie: można je zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w zakresie dopuszczalnym przez prawo.
</translation>
    </message>
    <message>
        <source>nežinomas argumentas „%1“</source>
        <translation>nieznany argument „%1”</translation>
    </message>
    <message>
        <source>parinktis %1 reikšmės neturi</source>
        <translation>opcja %1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>parinkčiai %1 reikia %2</source>
        <translation>opcja %1 wymaga %2</translation>
    </message>
    <message>
        <source>parinkčiai %1 reikia reikšmės</source>
        <translation>opcja %1 wymaga wartości</translation>
    </message>
    <message>
        <source>nežinoma parinktis „%1“</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>nežinoma kalba „%1“; galimos: %2</source>
        <translation>nieznany język „%1”; dostępne języki: %2</translation>
    </message>
    <message>
        <source>nusiųsti laukiančius rezultatus ir baigti; išeities
kodas 0, kai nieko nebelaukia, 1 – kai dar laukia,
3 – kai yra atidėtų testų</source>
        <translation>wysłanie czekających wyników i zakończenie; kod
wyjścia 0, gdy nic już nie czeka, 1 – gdy testy
nadal czekają, 3 – gdy są odłożone testy</translation>
    </message>
    <message>
        <source>atidėtus testus grąžinti į siunčiamų aplanką</source>
        <translation>przeniesienie odłożonych testów do skrzynki nadawczej</translation>
    </message>
    <message>
        <source>patikrinti ryšį su duomenų baze, TLS, naudotoją,
schemos versiją ir teisę siųsti; išeities kodas 0,
tik jei testą dabar galima nusiųsti</source>
        <translation>sprawdzenie połączenia z bazą danych, TLS, loginu,
wersji schematu i prawa do wysyłania; kod wyjścia 0,
tylko gdy test można teraz wysłać</translation>
    </message>
    <message>
        <source>parinkčių %1 ir %2 negalima naudoti kartu</source>
        <translation>opcji %1 i %2 nie można używać razem</translation>
    </message>
    <message>
        <source>lango kalba: %1; be jos – pirmoji
darbalaukio kalba, kurią programa moka,
o jei tokios nėra – lietuvių</source>
        <translation>język okna: %1;
bez tej opcji – pierwszy z języków pulpitu,
który program zna, a gdy takiego nie ma – litewski</translation>
    </message>
    <message>
        <source>Daugiau informacijos: „radiksa --help“.</source>
        <translation>Więcej informacji: „radiksa --help”.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Tikrinti</source>
        <translation>&amp;Sprawdź</translation>
    </message>
    <message>
        <source>&amp;Kartoti</source>
        <translation>&amp;Powtórz</translation>
    </message>
    <message>
        <source>Po 4 pakartojimų pažynys mažinamas vienu balu, po 7 - 2 balais</source>
        <translation>4 lub więcej powtórzeń odejmuje od oceny 1 punkt, 7 lub więcej – 3, 10 lub więcej – 6</translation>
    </message>
    <message>
        <source>&amp;Spręsiu kitą</source>
        <translation>&amp;Inne zadanie</translation>
    </message>
    <message>
        <source>&amp;Baigti</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Rėžimas</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Mokomės</source>
        <translation>Nauka</translation>
    </message>
    <message>
        <source>Kontrolinis</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Sprendžiamas uždavinys</source>
        <translation>Bieżące zadanie</translation>
    </message>
    <message>
        <source>Teisingas atsakymas</source>
        <translation>Poprawna odpowiedź</translation>
    </message>
    <message>
        <source>Atsakymas</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Rezultatai</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Pagrindo laipsnių lentelė</source>
        <translation>Potęgi podstawy</translation>
    </message>
    <message>
        <source>Kopijuoti</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Spausdinti…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Išsaugoti PDF…</source>
        <translation>Zapisz jako PDF…</translation>
    </message>
    <message>
        <source>Rezultatus galima nukopijuoti, atspausdinti ar išsaugoti PDF faile: spustelėkite dešiniuoju pelės klavišu arba paspauskite Shift+F10.</source>
        <translation>Wyniki można skopiować, wydrukować lub zapisać jako PDF: kliknij prawym przyciskiem myszy lub naciśnij Shift+F10.</translation>
    </message>
    <message>
        <source>Nepavyko išsaugoti PDF failo „%1“: %2.</source>
        <translation>Nie udało się zapisać pliku PDF „%1”: %2.</translation>
    </message>
    <message>
        <source>Spausdinti negalima: %1. Rezultatus vis tiek galima išsaugoti PDF faile arba nukopijuoti.</source>
        <extracomment>A message box. %1 is why the printing module could not be loaded, as the toolkit says it.</extracomment>
        <translation>Drukowanie jest niedostępne: %1. Wyniki można nadal zapisać w pliku PDF lub skopiować.</translation>
    </message>
    <message>
        <source>Jūsų testo rezultatų nepavyko nei išsaugoti šiame kompiuteryje, nei nusiųsti mokytojui, todėl mokytojas jų negaus. Pasakykite apie tai mokytojui.</source>
        <extracomment>A message box as the window closes: a test&apos;s results could not be written on this computer&apos;s disk (it is full, say) nor sent to the school&apos;s database, and are lost.</extracomment>
        <translation>Nie udało się zapisać wyników Twojego testu na tym komputerze ani wysłać ich nauczycielowi, więc nauczyciel ich nie dostanie. Powiedz o tym nauczycielowi.</translation>
    </message>
</context>
<context>
    <name>aids</name>
    <message>
        <source>0  dvejetainėje    0<byte value="xd"/>1  dvejetainėje    1<byte value="xd"/>2  dvejetainėje   10<byte value="xd"/>3  dvejetainėje   11<byte value="xd"/>4  dvejetainėje  100<byte value="xd"/>5  dvejetainėje  101<byte value="xd"/>6  dvejetainėje  110<byte value="xd"/>7  dvejetainėje  111<byte value="xd"/>8  dvejetainėje 1000<byte value="xd"/>9  dvejetainėje 1001<byte value="xd"/>10 dvejetainėje 1010<byte value="xd"/>11 dvejetainėje 1011<byte value="xd"/>12 dvejetainėje 1100<byte value="xd"/>13 dvejetainėje 1101<byte value="xd"/>14 dvejetainėje 1110<byte value="xd"/>15 dvejetainėje 1111</source>
        <extracomment>The binary numerals 0-15, one a line, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>0  dwójkowo     0<byte value="xd"/>1  dwójkowo     1<byte value="xd"/>2  dwójkowo    10<byte value="xd"/>3  dwójkowo    11<byte value="xd"/>4  dwójkowo   100<byte value="xd"/>5  dwójkowo   101<byte value="xd"/>6  dwójkowo   110<byte value="xd"/>7  dwójkowo   111<byte value="xd"/>8  dwójkowo  1000<byte value="xd"/>9  dwójkowo  1001<byte value="xd"/>10 dwójkowo  1010<byte value="xd"/>11 dwójkowo  1011<byte value="xd"/>12 dwójkowo  1100<byte value="xd"/>13 dwójkowo  1101<byte value="xd"/>14 dwójkowo  1110<byte value="xd"/>15 dwójkowo  1111</translation>
    </message>
    <message>
        <source>*</source>
        <extracomment>The sign of multiplication in the explanation of an answer: &quot;1*4 + 0*2 + 1*1&quot;.</extracomment>
        <translation>·</translation>
    </message>
</context>
<context>
    <name>delivery</name>
    <message>
        <source>nepavyko įkelti PostgreSQL kliento bibliotekos: %1</source>
        <extracomment>libpq, the PostgreSQL client library, could not be loaded: the loader&apos;s words.</extracomment>
        <translation>nie udało się wczytać biblioteki klienta PostgreSQL: %1</translation>
    </message>
    <message>
        <source>nepavyko prisijungti prie duomenų bazės: %1</source>
        <extracomment>No connection to the school&apos;s database, or it broke: libpq&apos;s words, in English.</extracomment>
        <translation>nie udało się połączyć z bazą danych: %1</translation>
    </message>
    <message>
        <source>duomenų bazės serveris neatsakė per %1 s</source>
        <extracomment>The school&apos;s database server did not answer within %1 seconds.</extracomment>
        <translation>serwer bazy danych nie odpowiedział w ciągu %1 s</translation>
    </message>
    <message>
        <source>siuntimas nutrauktas: programa baigia darbą</source>
        <translation>wysyłanie przerwane: program kończy pracę</translation>
    </message>
    <message>
        <source>rezultatus siunčia kita šio naudotojo programa</source>
        <translation>wyniki wysyła inny program tego użytkownika</translation>
    </message>
    <message>
        <source>duomenų bazėje nėra Radiksos schemos (radiksa.schema_version): administratorius turi joje paleisti schema.sql</source>
        <translation>w bazie danych nie ma schematu Radiksy (radiksa.schema_version): administrator musi uruchomić w niej schema.sql</translation>
    </message>
    <message>
        <source>duomenų bazės lentelėje radiksa.schema_version turi būti viena eilutė</source>
        <translation>tabela radiksa.schema_version bazy danych musi mieć jeden wiersz</translation>
    </message>
    <message>
        <source>duomenų bazės Radiksos schema yra %1 versijos, senesnė nei šios programos (%2): administratorius turi paleisti šios Radiksos schema.sql</source>
        <extracomment>%1 the database&apos;s schema version, %2 the one this program writes to.</extracomment>
        <translation>schemat Radiksy w bazie danych ma wersję %1, starszą niż ten program (%2): administrator musi uruchomić schema.sql tej Radiksy</translation>
    </message>
    <message>
        <source>duomenų bazės Radiksos schema yra %1 versijos, naujesnė nei šios programos (%2): reikia atnaujinti Radiksą</source>
        <extracomment>%1 the database&apos;s schema version, %2 the one this program writes to.</extracomment>
        <translation>schemat Radiksy w bazie danych ma wersję %1, nowszą niż ten program (%2): trzeba zaktualizować Radiksę</translation>
    </message>
    <message>
        <source>duomenų bazė atsisakė: %1</source>
        <extracomment>The server refused a statement: its own words, in English.</extracomment>
        <translation>baza danych odmówiła: %1</translation>
    </message>
    <message>
        <source>duomenų bazė atmetė: %1</source>
        <extracomment>The server refused one test for its values and it was set aside: the server&apos;s words.</extracomment>
        <translation>baza danych odrzuciła test: %1</translation>
    </message>
    <message>
        <source>duomenų bazė atšaukė siuntimą</source>
        <translation>baza danych wycofała wysyłanie</translation>
    </message>
    <message>
        <source>nežinomas namų aplankas</source>
        <extracomment>No outbox can be made: neither $XDG_STATE_HOME nor $HOME is set.</extracomment>
        <translation>nie wiadomo, gdzie jest katalog domowy</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <extracomment>A file step failed: the file&apos;s path, then the system&apos;s description of the error.</extracomment>
        <translation>„%1”: %2</translation>
    </message>
    <message>
        <source>nepavyko pašalinti nusiųstų testų: %1</source>
        <extracomment>The tests reached the database but their files could not be removed: the file&apos;s fault.</extracomment>
        <translation>nie udało się usunąć wysłanych testów: %1</translation>
    </message>
    <message>
        <source>sugadintas failas: %1</source>
        <extracomment>A file in the outbox that holds no readable test: what is wrong with it.</extracomment>
        <translation>uszkodzony plik: %1</translation>
    </message>
    <message>
        <source>laukia testų, įrašytų naujesnės Radiksos versijos: juos nusiųs tik ji</source>
        <translation>czekają testy zapisane przez nowszą wersję Radiksy: wyśle je tylko ona</translation>
    </message>
    <message>
        <source>failo vardas nesutampa su testo identifikatoriumi</source>
        <translation>nazwa pliku nie zgadza się z identyfikatorem testu</translation>
    </message>
    <message>
        <source>failas nebaigtas</source>
        <extracomment>Why a file in the outbox holds no test: it ends before its last line.</extracomment>
        <translation>plik jest niekompletny</translation>
    </message>
    <message>
        <source>tai ne laukiančio testo failas</source>
        <translation>to nie jest plik czekającego testu</translation>
    </message>
    <message>
        <source>failo formato versija %1, o ši programa skaito %2</source>
        <extracomment>A file in the outbox of a later format: %1 its version, %2 the one this program writes.</extracomment>
        <translation>format pliku ma wersję %1, a ten program czyta %2</translation>
    </message>
    <message>
        <source>netinkama reikšmė eilutėje %1</source>
        <translation>nieprawidłowa wartość w wierszu %1</translation>
    </message>
    <message>
        <source>netinkama uždavinio eilutė %1</source>
        <extracomment>A problem&apos;s line of a file in the outbox is not one: %1 the line&apos;s number.</extracomment>
        <translation>nieprawidłowy wiersz zadania %1</translation>
    </message>
    <message>
        <source>netinkama eilutė %1</source>
        <translation>nieprawidłowy wiersz %1</translation>
    </message>
    <message>
        <source>nėra lauko „%1“</source>
        <translation>brak pola „%1”</translation>
    </message>
    <message>
        <source>netinkamas lauko „%1“ turinys</source>
        <extracomment>A field of a file in the outbox holds no value of its kind: %1 the field&apos;s name.</extracomment>
        <translation>pole „%1” ma nieprawidłową wartość</translation>
    </message>
    <message>
        <source>nežinomas laukas</source>
        <translation>nieznane pole</translation>
    </message>
    <message>
        <source>nusiųsta testų: %1</source>
        <extracomment>What a try to send results did: %1 the number of tests the school&apos;s database now has.</extracomment>
        <translation>wysłane testy: %1</translation>
    </message>
    <message>
        <source>rezultatų nepavyko nusiųsti: %1</source>
        <extracomment>A try to send results failed: %1 why.</extracomment>
        <translation>nie udało się wysłać wyników: %1</translation>
    </message>
    <message>
        <source>atidėta atmestų testų: %1</source>
        <extracomment>Follows the line on a try to send results: %1 tests the database refused, set aside.</extracomment>
        <translation>odłożone testy: %1</translation>
    </message>
    <message>
        <source>dar laukia: %1</source>
        <extracomment>Follows the line on a try to send results: %1 tests that still wait.</extracomment>
        <translation>nadal czeka: %1</translation>
    </message>
    <message>
        <source>testo rezultatų nepavyko įrašyti į siunčiamų aplanką: %1; jie laikomi atmintyje ir bus siunčiami</source>
        <extracomment>Standard error: %1 why the test&apos;s file could not be written.</extracomment>
        <translation>nie udało się zapisać wyników testu w skrzynce nadawczej: %1; są przechowywane w pamięci i zostaną wysłane</translation>
    </message>
    <message>
        <source>Atidėta testų: %1 (%2); grąžinti: radiksa --retry-rejected</source>
        <extracomment>--pending: %1 the number of tests set aside, %2 their folder.</extracomment>
        <translation>Odłożone testy: %1 (%2); przywrócenie: radiksa --retry-rejected</translation>
    </message>
    <message>
        <source>Nieko nelaukia.</source>
        <extracomment>--send and --pending: the outbox is empty.</extracomment>
        <translation>Nic nie czeka.</translation>
    </message>
    <message>
        <source>duomenų bazė nenustatyta (raktas „database“ arba --database), o laukia testų: %1</source>
        <extracomment>--send: %1 tests wait, and no database is set.</extracomment>
        <translation>nie ustawiono bazy danych (klucz „database” lub --database), a czekających testów: %1</translation>
    </message>
    <message>
        <source>Laukia testų: %1 (%2)</source>
        <extracomment>--pending: %1 the number of tests waiting, %2 their folder.</extracomment>
        <translation>Czekające testy: %1 (%2)</translation>
    </message>
    <message>
        <source>neperskaitomas: %1</source>
        <extracomment>--pending: a waiting file that cannot be read: %1 why.</extracomment>
        <translation>nieczytelny: %1</translation>
    </message>
    <message>
        <source>%1  %2 testas  %3  baigtas, pažymys %4  %5 (%6)</source>
        <translation>%1  test %2  %3  ukończony, ocena %4  %5 (%6)</translation>
    </message>
    <message>
        <source>%1  %2 testas  %3  nebaigtas, %4 iš 10  %5 (%6)</source>
        <extracomment>--pending, a test left before its end: %4 the position reached, of 10.</extracomment>
        <translation>%1  test %2  %3  nieukończony, %4 z 10  %5 (%6)</translation>
    </message>
    <message>
        <source>Paskutinė klaida: %1</source>
        <extracomment>--pending: %1 why the last try to send failed.</extracomment>
        <translation>Ostatni błąd: %1</translation>
    </message>
    <message>
        <source>Duomenų bazė nenustatyta: raktas „database“ arba --database.</source>
        <translation>Nie ustawiono bazy danych: klucz „database” lub --database.</translation>
    </message>
    <message>
        <source>Grąžinta į siunčiamų aplanką testų: %1</source>
        <extracomment>--retry-rejected: %1 the tests put back into the outbox, to be sent by the next try.</extracomment>
        <translation>Testy przeniesione z powrotem do skrzynki nadawczej: %1</translation>
    </message>
    <message>
        <source>gerai</source>
        <extracomment>--check: a check&apos;s verdict, at the start of its line.</extracomment>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>pastaba</source>
        <translation>uwaga</translation>
    </message>
    <message>
        <source>klaida</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>prisijungimas</source>
        <extracomment>--check: the name of the check of the connection to the school&apos;s database.</extracomment>
        <translation>połączenie</translation>
    </message>
    <message>
        <source>duomenų bazė nenustatyta (raktas „database“ arba --database)</source>
        <translation>nie ustawiono bazy danych (klucz „database” lub --database)</translation>
    </message>
    <message>
        <source>pavyko</source>
        <translation>nawiązane</translation>
    </message>
    <message>
        <source>TLS</source>
        <extracomment>--check: the name of the check of the connection&apos;s encryption.</extracomment>
        <translation>TLS</translation>
    </message>
    <message>
        <source>nenaudojamas: ryšys nešifruotas</source>
        <extracomment>--check: the connection is not encrypted; a local socket may need none.</extracomment>
        <translation>nieużywany: połączenie nie jest szyfrowane</translation>
    </message>
    <message>
        <source>naudotojas</source>
        <extracomment>--check: the name of the check of the database login.</extracomment>
        <translation>login</translation>
    </message>
    <message>
        <source>„%1“ nėra rolės radiksa_pupil narys: rezultatų siųsti negali</source>
        <extracomment>--check: %1 the database login, which may not deliver results.</extracomment>
        <translation>„%1” nie należy do roli radiksa_pupil: nie może wysyłać wyników</translation>
    </message>
    <message>
        <source>„%1“, mokinio paties: testai pažymimi patikrintais</source>
        <extracomment>--check: %1 the pupil&apos;s own database login; the server checks that each test is hers.</extracomment>
        <translation>„%1”, własny login ucznia: testy są oznaczane jako sprawdzone</translation>
    </message>
    <message>
        <source>„%1“, bendras klasės: testai pažymimi nepatikrintais</source>
        <extracomment>--check: %1 a shared lab login; its tests are marked as not verified.</extracomment>
        <translation>„%1”, wspólny login pracowni: testy są oznaczane jako niesprawdzone</translation>
    </message>
    <message>
        <source>schemos versija</source>
        <extracomment>--check: the name of the check of the database&apos;s schema version.</extracomment>
        <translation>wersja schematu</translation>
    </message>
    <message>
        <source>teisė siųsti</source>
        <extracomment>--check: the name of the dry run of a test&apos;s delivery, rolled back.</extracomment>
        <translation>prawo do wysyłania</translation>
    </message>
    <message>
        <source>bandomasis testas priimtas ir atšauktas</source>
        <extracomment>--check: the dry run of a delivery went through and was rolled back.</extracomment>
        <translation>próbny test przyjęto i wycofano</translation>
    </message>
    <message>
        <source>Atidėta, failai sugadinti: %1</source>
        <extracomment>--pending and --send: %1 files set aside that hold no test.</extracomment>
        <translation>Odłożone, uszkodzone pliki: %1</translation>
    </message>
    <message>
        <source>Atidėta, duomenų bazė atmetė: %1</source>
        <extracomment>--pending and --send: %1 tests the school&apos;s database refused.</extracomment>
        <translation>Odłożone, odrzucone przez bazę danych: %1</translation>
    </message>
    <message>
        <source>atidėta sugadintų failų: %1</source>
        <extracomment>Follows the line on a try to send results: %1 files in the outbox that hold no test, set aside.</extracomment>
        <translation>odłożone uszkodzone pliki: %1</translation>
    </message>
</context>
<context>
    <name>drill</name>
    <message>
        <source>Dešimtainį skaičių užrašykite dvejetaine sistema.</source>
        <translation>Zapisz liczbę dziesiętną w systemie dwójkowym.</translation>
    </message>
    <message>
        <source>Dvejetainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Zapisz liczbę dwójkową w systemie dziesiętnym.</translation>
    </message>
    <message>
        <source>Į dvejetainę</source>
        <translation>Na dwójkowy</translation>
    </message>
    <message>
        <source>Iš dvejetainio</source>
        <translation>Z dwójkowego</translation>
    </message>
    <message>
        <source>Dvejetainėje sistemoje skaitmenys mažesni už 2!</source>
        <translation>W systemie dwójkowym każda cyfra jest mniejsza od 2!</translation>
    </message>
    <message>
        <source>2 nuliniame =    1<byte value="xd"/>2 pirmame   =    2<byte value="xd"/>2 kvadratu  =    4<byte value="xd"/>2 kubu      =    8<byte value="xd"/>2 ketvirtame=   16<byte value="xd"/>2 penktame  =   32<byte value="xd"/>2 šeštame   =   64<byte value="xd"/>2 septintme =  128<byte value="xd"/>2 ašuntame  =  256<byte value="xd"/>2 devintame =  512<byte value="xd"/>2 dešitame  = 1024</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>2 do potęgi 0  =    1<byte value="xd"/>2 do potęgi 1  =    2<byte value="xd"/>2 do kwadratu  =    4<byte value="xd"/>2 do sześcianu =    8<byte value="xd"/>2 do potęgi 4  =   16<byte value="xd"/>2 do potęgi 5  =   32<byte value="xd"/>2 do potęgi 6  =   64<byte value="xd"/>2 do potęgi 7  =  128<byte value="xd"/>2 do potęgi 8  =  256<byte value="xd"/>2 do potęgi 9  =  512<byte value="xd"/>2 do potęgi 10 = 1024</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite ketvirtaine sistema.</source>
        <translation>Zapisz liczbę dziesiętną w systemie czwórkowym.</translation>
    </message>
    <message>
        <source>Ketvirtainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Zapisz liczbę czwórkową w systemie dziesiętnym.</translation>
    </message>
    <message>
        <source>Į ketvirtainę</source>
        <translation>Na czwórkowy</translation>
    </message>
    <message>
        <source>Iš ketvirtainio</source>
        <translation>Z czwórkowego</translation>
    </message>
    <message>
        <source>Ketvirtainėje sistemoje skaitmenys mažesni už 4!</source>
        <translation>W systemie czwórkowym każda cyfra jest mniejsza od 4!</translation>
    </message>
    <message>
        <source>4 nuliniame =    1<byte value="xd"/>4 pirmame   =    4<byte value="xd"/>4 kvadratu  =   16<byte value="xd"/>4 kubu      =   64<byte value="xd"/>4 ketvirtame=  256<byte value="xd"/>4 penktame  = 1024</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>4 do potęgi 0  =    1<byte value="xd"/>4 do potęgi 1  =    4<byte value="xd"/>4 do kwadratu  =   16<byte value="xd"/>4 do sześcianu =   64<byte value="xd"/>4 do potęgi 4  =  256<byte value="xd"/>4 do potęgi 5  = 1024</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite aštuntaine sistema.</source>
        <translation>Zapisz liczbę dziesiętną w systemie ósemkowym.</translation>
    </message>
    <message>
        <source>Aštuntainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Zapisz liczbę ósemkową w systemie dziesiętnym.</translation>
    </message>
    <message>
        <source>Į aštuntainę</source>
        <translation>Na ósemkowy</translation>
    </message>
    <message>
        <source>Iš aštuntainio</source>
        <translation>Z ósemkowego</translation>
    </message>
    <message>
        <source>Aštuntainėje sistemoje skaitmenys mažesni už 8!</source>
        <translation>W systemie ósemkowym każda cyfra jest mniejsza od 8!</translation>
    </message>
    <message>
        <source>8 nuliniame =    1<byte value="xd"/>8 pirmame   =    8<byte value="xd"/>8 kvadratu  =   64<byte value="xd"/>8 kubu      =   512<byte value="xd"/>8 ketvirtame=  4096</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>8 do potęgi 0  =    1<byte value="xd"/>8 do potęgi 1  =    8<byte value="xd"/>8 do kwadratu  =   64<byte value="xd"/>8 do sześcianu =  512<byte value="xd"/>8 do potęgi 4  = 4096</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite devintaine sistema.</source>
        <translation>Zapisz liczbę dziesiętną w systemie dziewiątkowym.</translation>
    </message>
    <message>
        <source>Devintainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Zapisz liczbę dziewiątkową w systemie dziesiętnym.</translation>
    </message>
    <message>
        <source>Į devintainę</source>
        <translation>Na dziewiątkowy</translation>
    </message>
    <message>
        <source>Iš devintainio</source>
        <translation>Z dziewiątkowego</translation>
    </message>
    <message>
        <source>Devintainėje sistemoje skaitmenys mažesni už 9!</source>
        <translation>W systemie dziewiątkowym każda cyfra jest mniejsza od 9!</translation>
    </message>
    <message>
        <source>9 nuliniame =    1<byte value="xd"/>9 pirmame   =    9<byte value="xd"/>9 kvadratu  =   81<byte value="xd"/>9 kubu      =   729</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>9 do potęgi 0  =    1<byte value="xd"/>9 do potęgi 1  =    9<byte value="xd"/>9 do kwadratu  =   81<byte value="xd"/>9 do sześcianu =  729</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite šešioliktaine sistema.</source>
        <translation>Zapisz liczbę dziesiętną w systemie szesnastkowym.</translation>
    </message>
    <message>
        <source>Šešioliktainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Zapisz liczbę szesnastkową w systemie dziesiętnym.</translation>
    </message>
    <message>
        <source>Į šešioliktainę</source>
        <translation>Na szesnastkowy</translation>
    </message>
    <message>
        <source>Iš šešioliktainio</source>
        <translation>Z szesnastkowego</translation>
    </message>
    <message>
        <source>Atsakyme turėrų būti skaičius arba didžiosios raidės A, B, C, D, E, F.</source>
        <translation>Odpowiedź może zawierać tylko cyfry i wielkie litery A, B, C, D, E, F.</translation>
    </message>
    <message>
        <source>16 nuliniame =   1<byte value="xd"/>16 pirmame   =  16<byte value="xd"/>16 kvadratu  =   256</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>16 do potęgi 0 =    1<byte value="xd"/>16 do potęgi 1 =   16<byte value="xd"/>16 do kwadratu =  256</translation>
    </message>
    <message>
        <source>Uždavinio Nr.%1.  Pakartojimai %2.</source>
        <extracomment>The status line after a repeat: the problem&apos;s number (1-10), then the number of repeats.</extracomment>
        <translation>Zadanie nr %1.  Powtórzenia: %2.</translation>
    </message>
    <message>
        <source>Uždavinio Nr.%1.</source>
        <extracomment>The status line of the next problem: its number (1-10).</extracomment>
        <translation>Zadanie nr %1.</translation>
    </message>
    <message>
        <source>Uždavinio Nr.%1.   Pakartojimai %2.</source>
        <extracomment>The status line of the next problem: its number (1-10), then the number of repeats so far.</extracomment>
        <translation>Zadanie nr %1.   Powtórzenia: %2.</translation>
    </message>
    <message>
        <source>Teisingai</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Klaida!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>Toliau</source>
        <extracomment>The caption of the button that goes on to the next problem, after a correct answer.</extracomment>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Sudėkite du dvejetainius skaičius.</source>
        <translation>Dodaj dwie liczby dwójkowe.</translation>
    </message>
    <message>
        <source>Sudauginkite du dvejetainius skaičius.</source>
        <translation>Pomnóż dwie liczby dwójkowe.</translation>
    </message>
    <message>
        <source>Dešimtainis sk.</source>
        <translation>Dziesiętna</translation>
    </message>
    <message>
        <source>Jūsų ats.</source>
        <translation>Twoja odp.</translation>
    </message>
    <message>
        <source>Teisingas ats.</source>
        <translation>Poprawna odp.</translation>
    </message>
    <message>
        <source>Iš kelinto karto</source>
        <translation>Podejście</translation>
    </message>
    <message>
        <source>Į ką versta</source>
        <translation>Zamiana na</translation>
    </message>
    <message>
        <source>Ne dešimtainis sk.</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Jūsų ats. - dešimtainis sk. </source>
        <translation>Odp. dziesiętna</translation>
    </message>
    <message>
        <source>Iš ko versta</source>
        <translation>Zamiana z</translation>
    </message>
    <message>
        <source>Pirmas sk.</source>
        <translation>Pierwsza liczba</translation>
    </message>
    <message>
        <source>Veiksmas. </source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Antras sk.</source>
        <translation>Druga liczba</translation>
    </message>
    <message>
        <source>Jūsų atsakymas </source>
        <translation>Twoja odp.</translation>
    </message>
    <message>
        <source>Pažymys  %1</source>
        <extracomment>The grade line under the results: the grade, 1-10.</extracomment>
        <translation>Ocena: %1</translation>
    </message>
    <message>
        <source>%1 gerai</source>
        <extracomment>A pupil&apos;s answer in the results, judged right.</extracomment>
        <translation>%1 dobrze</translation>
    </message>
    <message>
        <source>%1 klaida</source>
        <extracomment>A pupil&apos;s answer in the results, judged wrong.</extracomment>
        <translation>%1 błąd</translation>
    </message>
    <message>
        <source>&amp;1 testas</source>
        <translation>Test &amp;1</translation>
    </message>
    <message>
        <source>(vertimas iš dešimtainės į kitas sistemas)</source>
        <translation>(z systemu dziesiętnego na inne)</translation>
    </message>
    <message>
        <source>&amp;2 testas</source>
        <translation>Test &amp;2</translation>
    </message>
    <message>
        <source> (vertimas iš kitų sistemų į dešimtainę)</source>
        <translation>(z innych systemów na dziesiętny)</translation>
    </message>
    <message>
        <source>&amp;3 testas</source>
        <translation>Test &amp;3</translation>
    </message>
    <message>
        <source> (sudėtis ir daugyba dvejetainėje sistemoje)</source>
        <translation>(dodawanie i mnożenie w systemie dwójkowym)</translation>
    </message>
    <message>
        <source> + </source>
        <extracomment>Test 3: the sign between two binary numbers added, in the results, with a blank either side.</extracomment>
        <translation> + </translation>
    </message>
    <message>
        <source> X </source>
        <extracomment>Test 3: the sign between two binary numbers multiplied, in the results, with a blank either side.</extracomment>
        <translation> · </translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <extracomment>Test 3: two binary numbers to add, %1 and %2.</extracomment>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>%1 X %2</source>
        <extracomment>Test 3: two binary numbers to multiply, %1 and %2.</extracomment>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>Nurodytas kelias nėra paprastas failas.</source>
        <translation>Podana ścieżka nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>Nėra aplanko, kuriame turi būti žurnalo failas.</source>
        <translation>Nie ma katalogu, w którym ma być plik dziennika.</translation>
    </message>
    <message>
        <source>Dalis kelio į žurnalo failą nėra aplankas.</source>
        <translation>Część ścieżki do pliku dziennika nie jest katalogiem.</translation>
    </message>
    <message>
        <source>Nėra teisės rašyti į šį failą ar į jo aplanką.</source>
        <translation>Brak uprawnień do zapisu w tym pliku lub jego katalogu.</translation>
    </message>
    <message>
        <source>Nurodytas kelias yra aplankas, o ne failas.</source>
        <translation>Podana ścieżka jest katalogiem, a nie plikiem.</translation>
    </message>
    <message>
        <source>Diske nebeliko vietos.</source>
        <translation>Na dysku nie ma już miejsca.</translation>
    </message>
    <message>
        <source>Failas pasiekė didžiausią leidžiamą dydį.</source>
        <translation>Plik osiągnął największy dozwolony rozmiar.</translation>
    </message>
    <message>
        <source>Failų sistema, kurioje yra failas, skirta tik skaityti.</source>
        <translation>System plików, na którym jest plik, jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Išnaudota jums skirta vieta diske (kvota).</source>
        <translation>Wyczerpano przydzielone miejsce na dysku (limit).</translation>
    </message>
    <message>
        <source>Failo kelias per ilgas.</source>
        <translation>Ścieżka pliku jest za długa.</translation>
    </message>
    <message>
        <source>Kelyje į failą per daug simbolinių nuorodų.</source>
        <translation>Ścieżka do pliku ma za dużo dowiązań symbolicznych.</translation>
    </message>
    <message>
        <source>Įvyko disko skaitymo ar rašymo klaida.</source>
        <translation>Wystąpił błąd odczytu lub zapisu dysku.</translation>
    </message>
    <message>
        <source>Nepavyko įrašyti į žurnalą: %1.</source>
        <extracomment>The cause of a failed write to the journal that has no sentence of its own: the system&apos;s description of the error, in English.</extracomment>
        <translation>Nie udało się zapisać do dziennika: %1.</translation>
    </message>
    <message>
        <source>Nepavyko įrašyti rezultatų į žurnalą „%1“.

Priežastis: %2

Rezultatai liko lentelėje: juos galima nukopijuoti, išspausdinti arba išsaugoti. Baigus kitą testą, bus vėl bandoma įrašyti į žurnalą.</source>
        <extracomment>The box when a finished test could not be written to the journal: the file&apos;s path, then the cause.</extracomment>
        <translation>Nie udało się zapisać wyników do dziennika „%1”.

Przyczyna: %2

Wyniki zostały w tabeli: można je skopiować, wydrukować lub zapisać. Po następnym teście program znów spróbuje zapisać dziennik.</translation>
    </message>
    <message>
        <source>radiksa: nepavyko įrašyti nebaigto testo į žurnalą „%1“: %2
</source>
        <extracomment>A line on standard error when a test left unfinished as the window closed could not be written to the journal: the file&apos;s path, then the cause.</extracomment>
        <translation>radiksa: nie udało się zapisać nieukończonego testu do dziennika „%1”: %2
</translation>
    </message>
    <message>
        <source>radiksa-%1-testas-%2.pdf</source>
        <extracomment>The file name a saved results sheet is offered under: %1 the test&apos;s number, %2 the time it ended. Letters, digits and dashes only.</extracomment>
        <translation>radiksa-%1-test-%2.pdf</translation>
    </message>
    <message>
        <source>Testas: %1</source>
        <translation>Test: %1</translation>
    </message>
    <message>
        <source>Režimas: %1</source>
        <translation>Tryb: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Mokinys: %1</source>
        <translation>Uczeń: %1</translation>
    </message>
    <message>
        <source>radiksa: žurnalo „%1“ paskutinė eilutė buvo nebaigta; ji perkelta į „%2“.
</source>
        <extracomment>A line on standard error when the journal&apos;s last line was cut short (a write torn by a crash) and was moved out of it: the journal&apos;s path, then the file it went to.</extracomment>
        <translation>radiksa: ostatni wiersz dziennika „%1” był niekompletny; przeniesiono go do „%2”.
</translation>
    </message>
    <message>
        <source>radiksa: žurnalo „%1“ paskutinė eilutė nebaigta, bet jos nepavyko perkelti į „%2“; ji palikta žurnale atskira eilute.
</source>
        <extracomment>A line on standard error when the journal&apos;s last line was cut short and could not be moved out of it: the journal&apos;s path, then the file it should have gone to.</extracomment>
        <translation>radiksa: ostatni wiersz dziennika „%1” jest niekompletny, ale nie udało się go przenieść do „%2”; pozostawiono go w dzienniku jako osobny wiersz.
</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>nepavyko perskaityti „%1“: %2</source>
        <translation>nie udało się odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>--%1 nepaisoma: mokyklos nustatymų failas „%2“ nustato „%1“</source>
        <translation>--%1 pominięto: szkolny plik ustawień „%2” ustawia „%1”</translation>
    </message>
</context>
<context>
    <name>window::ModalFileDialogs</name>
    <message>
        <source>Išsaugoti PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>Spausdinti rezultatus</source>
        <translation>Drukuj wyniki</translation>
    </message>
</context>
</TS>
