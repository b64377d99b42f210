<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="lt">
<context>
    <name>QObject</name>
    <message>
        <source>Atidaryti žurnalus</source>
        <translation>Open journals</translation>
    </message>
    <message>
        <source>CSV žurnalai (*.csv);;Visi failai (*)</source>
        <translation>CSV journals (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Radiksa: klasės rezultatai</source>
        <translation>Radiksa: class results</translation>
    </message>
</context>
<context>
    <name>class</name>
    <message>
        <source>kabutė ne vietoje</source>
        <extracomment>Why a journal line was skipped.</extracomment>
        <translation>a stray quote</translation>
    </message>
    <message>
        <source>netinkama stulpelio „%1“ reikšmė</source>
        <extracomment>Why a journal line was skipped: %1 is the column&apos;s heading.</extracomment>
        <translation>a value the column “%1” cannot have</translation>
    </message>
    <message>
        <source>nutrūkusi paskutinė eilutė</source>
        <translation>a torn last line</translation>
    </message>
    <message>
        <source>%1 stulpeliai, o turi būti %2</source>
        <extracomment>Why a journal line was skipped: %1 columns found, %2 expected.</extracomment>
        <translation>%1 columns where there must be %2</translation>
    </message>
    <message>
        <source>Nepavyko perskaityti %1: %2</source>
        <extracomment>A journal that could not be read: %1 the file, %2 the cause.</extracomment>
        <translation>Could not read %1: %2</translation>
    </message>
    <message>
        <source>%1, eilutė %2 praleista: %3</source>
        <extracomment>A skipped journal line: %1 the file, %2 the line&apos;s number, %3 why.</extracomment>
        <translation>%1, line %2 skipped: %3</translation>
    </message>
    <message>
        <source>Mažosios raidės šešioliktainėje</source>
        <extracomment>A kind of mistake: its name in the table of mistakes.</extracomment>
        <translation>Lowercase letters in base 16</translation>
    </message>
    <message>
        <source>Šešioliktainis skaičius teisingas, bet raidės A–F parašytos mažosios (a–f).</source>
        <extracomment>The definition of a kind of mistake, in the window and the manual.</extracomment>
        <translation>The hexadecimal number is right, but its letters A–F are written in lowercase (a–f).</translation>
    </message>
    <message>
        <source>Skaitmenys atvirkščia tvarka</source>
        <translation>Digits in reverse order</translation>
    </message>
    <message>
        <source>Teisingi skaitmenys atvirkščia tvarka: liekanos perskaitytos iš viršaus į apačią.</source>
        <translation>The right digits in reverse order: the remainders read from the top down.</translation>
    </message>
    <message>
        <source>Skaičius nukopijuotas</source>
        <translation>Number copied unchanged</translation>
    </message>
    <message>
        <source>2 teste: atsakyme tas pats skaičius, koks duotas, nepaverstas į dešimtainę.</source>
        <translation>In test 2: the answer is the number given, not converted into decimal.</translation>
    </message>
    <message>
        <source>Sudėta be perkėlimų</source>
        <translation>Added without carries</translation>
    </message>
    <message>
        <source>3 teste, sudėtis: kiekvienas skaitmuo sudėtas be perkėlimo į kitą (bitų XOR).</source>
        <translation>In test 3, addition: each digit added without carrying into the next (the bitwise XOR).</translation>
    </message>
    <message>
        <source>Sudėta vietoj daugybos</source>
        <translation>Added instead of multiplied</translation>
    </message>
    <message>
        <source>3 teste, daugyba: atsakymas yra skaičių suma, ne sandauga.</source>
        <translation>In test 3, multiplication: the answer is the sum of the numbers, not their product.</translation>
    </message>
    <message>
        <source>Skaitmuo, kurio sistemoje nėra</source>
        <translation>A digit the base does not have</translation>
    </message>
    <message>
        <source>Pirmasis skaitmuo ar nulis</source>
        <translation>Leading digit or zero</translation>
    </message>
    <message>
        <source>Priekyje vienu skaitmeniu per daug ar per mažai, arba nereikalingi nuliai priekyje.</source>
        <translation>One digit too many or too few in front, or needless leading zeros.</translation>
    </message>
    <message>
        <source>Vienas skaitmuo neteisingas</source>
        <translation>One digit wrong</translation>
    </message>
    <message>
        <source>Tiek pat skaitmenų, ir tik vienas iš jų kitoks.</source>
        <translation>As many digits, and only one of them different.</translation>
    </message>
    <message>
        <source>Kita</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Bet kuri kita klaida, taip pat tuščias atsakymas.</source>
        <translation>Any other mistake, an empty answer too.</translation>
    </message>
    <message>
        <source>Mokomės</source>
        <extracomment>The learning mode, as the pupil&apos;s mode selector names it.</extracomment>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Kontrolinis</source>
        <extracomment>The control mode, as the pupil&apos;s mode selector names it.</extracomment>
        <translation>Graded</translation>
    </message>
    <message>
        <source>Pagalbos reikia, jei paskutinis kurio nors testo pažymys yra %1 ar žemesnis arba %2 paskutiniai testai nutraukti.</source>
        <extracomment>The rule that marks a pupil who needs help, shown above the class&apos;s table and in the manual: %1 is the grade (4), %2 the number of tests (2).</extracomment>
        <translation>A pupil needs help when the last grade of any test is %1 or lower, or when the last %2 tests were abandoned.</translation>
    </message>
    <message>
        <source>%1 testas</source>
        <extracomment>A test&apos;s name: 1, 2 or 3, as its start button names it.</extracomment>
        <translation>Test %1</translation>
    </message>
    <message>
        <source>dvejetainė sudėtis</source>
        <extracomment>A position of test 3, as the pupil sees it.</extracomment>
        <translation>binary addition</translation>
    </message>
    <message>
        <source>dvejetainė daugyba</source>
        <extracomment>A position of test 3, as the pupil sees it.</extracomment>
        <translation>binary multiplication</translation>
    </message>
    <message>
        <source>Mokinys</source>
        <extracomment>A column of the class&apos;s table: the pupil&apos;s full name.</extracomment>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Prisijungimas</source>
        <extracomment>A column of the class&apos;s table: the pupil&apos;s login.</extracomment>
        <translation>Login</translation>
    </message>
    <message>
        <source>Baigta %1 t.</source>
        <extracomment>A column of the class&apos;s table: tests of a kind (1, 2, 3) finished in the period.</extracomment>
        <translation>Finished, test %1</translation>
    </message>
    <message>
        <source>Pask. pažymys %1 t.</source>
        <extracomment>A column of the class&apos;s table: the last grade of the tests of a kind.</extracomment>
        <translation>Last grade, test %1</translation>
    </message>
    <message>
        <source>Vidurkis %1 t.</source>
        <extracomment>A column of the class&apos;s table: the mean grade of the tests of a kind.</extracomment>
        <translation>Mean, test %1</translation>
    </message>
    <message>
        <source>Nutraukta</source>
        <extracomment>A column of the class&apos;s table: tests left unfinished.</extracomment>
        <translation>Abandoned</translation>
    </message>
    <message>
        <source>Kartojimai</source>
        <extracomment>A column of the class&apos;s table: problems repeated (&quot;Kartoti&quot;).</extracomment>
        <translation>Repetitions</translation>
    </message>
    <message>
        <source>Paskutinį kartą</source>
        <extracomment>A column of the class&apos;s table: when the pupil&apos;s last test ended.</extracomment>
        <translation>Last activity</translation>
    </message>
    <message>
        <source>Reikia pagalbos</source>
        <extracomment>A column of the class&apos;s table: the mark of a pupil who needs help.</extracomment>
        <translation>Needs help</translation>
    </message>
    <message>
        <source>Taip</source>
        <extracomment>The mark of a pupil who needs help, in the class&apos;s table.</extracomment>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Testas</source>
        <extracomment>A column of the hard problems: the test.</extracomment>
        <translation>Test</translation>
    </message>
    <message>
        <source>Uždavinys</source>
        <extracomment>A column of the hard problems: the problem&apos;s position, 1-10.</extracomment>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Kas</source>
        <extracomment>A column of the hard problems: what the position asks, as the pupil sees it named.</extracomment>
        <translation>What</translation>
    </message>
    <message>
        <source>Pateikta</source>
        <extracomment>A column of the hard problems: how many times it was answered first.</extracomment>
        <translation>Presented</translation>
    </message>
    <message>
        <source>Klaidingai iš pirmo karto</source>
        <extracomment>A column of the hard problems: how many first answers were wrong.</extracomment>
        <translation>Wrong first time</translation>
    </message>
    <message>
        <source>Klaidų dalis, %</source>
        <extracomment>A column of the hard problems: the share of wrong first answers, in per cent.</extracomment>
        <translation>Wrong, %</translation>
    </message>
    <message>
        <source>Kartojimų vidurkis</source>
        <extracomment>A column of the hard problems: repetitions per presentation.</extracomment>
        <translation>Mean repetitions</translation>
    </message>
    <message>
        <source>%1, %2 t. %3 užd.: %4 → %5 (turi būti %6)</source>
        <extracomment>An example of a kind of mistake: %1 the login, %2 the test, %3 the position, %4 the problem, %5 the pupil&apos;s answer, %6 the right one.</extracomment>
        <translation>%1, test %2 problem %3: %4 → %5 (should be %6)</translation>
    </message>
    <message>
        <source>Klaidos rūšis</source>
        <extracomment>A column of the mistakes: the kind of mistake.</extracomment>
        <translation>Kind of mistake</translation>
    </message>
    <message>
        <source>Kiek</source>
        <extracomment>A column of the mistakes: how many wrong answers are of the kind.</extracomment>
        <translation>Count</translation>
    </message>
    <message>
        <source>Pavyzdys</source>
        <extracomment>A column of the mistakes: an example of the kind.</extracomment>
        <translation>Example</translation>
    </message>
    <message>
        <source>Kitas pavyzdys</source>
        <extracomment>A column of the mistakes: another example of the kind.</extracomment>
        <translation>Another example</translation>
    </message>
    <message>
        <source>Kas tai</source>
        <extracomment>A column of the mistakes: what the kind of mistake is.</extracomment>
        <translation>What it is</translation>
    </message>
    <message>
        <source>Pažymys</source>
        <extracomment>A column of the grades&apos; table: the grade, 1-10.</extracomment>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>A column of a pupil&apos;s tests: when the test ended.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Režimas</source>
        <extracomment>A column of a pupil&apos;s tests: the mode.</extracomment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Baigtas</source>
        <extracomment>A column of a pupil&apos;s tests: finished or abandoned.</extracomment>
        <translation>Finished</translation>
    </message>
    <message>
        <source>baigtas</source>
        <translation>finished</translation>
    </message>
    <message>
        <source>nutrauktas</source>
        <translation>abandoned</translation>
    </message>
    <message>
        <source>Atsakyme yra ženklas, kuris nėra tos sistemos skaitmuo (pvz., 2 dvejetainėje, mažoji raidė, kuri dar ir neteisinga, ar tarpas).</source>
        <translation>The answer holds a character that is no digit of the base (such as 2 in binary, a lowercase letter that is wrong too, or a blank).</translation>
    </message>
    <message>
        <source>Duomenų bazė prašo slaptažodžio.</source>
        <extracomment>The school&apos;s database asks for the teacher&apos;s password.</extracomment>
        <translation>The database asks for a password.</translation>
    </message>
    <message>
        <source>Neteisingas slaptažodis arba prisijungimo vardas (%1).</source>
        <extracomment>The teacher&apos;s password was refused; %1 the server&apos;s words.</extracomment>
        <translation>Wrong password or login (%1).</translation>
    </message>
    <message>
        <source>Šis prisijungimo vardas negali skaityti rezultatų: jis nėra radiksa_teacher narys. Prisijunkite mokytojo vardu.</source>
        <extracomment>The login is a pupil&apos;s (or any other that is not a teacher&apos;s).</extracomment>
        <translation>This login may not read results: it is not a member of radiksa_teacher. Log in as a teacher.</translation>
    </message>
    <message>
        <source>Duomenų bazės serveris nepasiekiamas (%1). Bandoma vėl…</source>
        <extracomment>The school&apos;s database cannot be reached; %1 why. The program tries again.</extracomment>
        <translation>The database server cannot be reached (%1). Trying again…</translation>
    </message>
    <message>
        <source>Duomenų bazėje nėra tinkamos Radiksos schemos (%1).</source>
        <extracomment>The database has no Radiksa schema the program can read; %1 the details.</extracomment>
        <translation>The database has no Radiksa schema this program can read (%1).</translation>
    </message>
    <message>
        <source>Serveris atsisakė: %1</source>
        <extracomment>The server refused what the program asked; %1 its words.</extracomment>
        <translation>The server refused: %1</translation>
    </message>
</context>
<context>
    <name>classapp</name>
    <message>
        <source>radiksa-class: tokios kalbos nėra: „%1“ (yra lt ir en)
</source>
        <extracomment>A mistake on the command line: %1 the language asked for.</extracomment>
        <translation>radiksa-class: no such language: “%1” (there are lt and en)
</translation>
    </message>
    <message>
        <source>radiksa-class: nežinoma parinktis „%1“
</source>
        <extracomment>A mistake on the command line: %1 the option.</extracomment>
        <translation>radiksa-class: unknown option “%1”
</translation>
    </message>
    <message>
        <source>Naudojimas: radiksa-class [--database PRISIJUNGIMAS] [--language lt|en] [FAILAS.csv…]
</source>
        <extracomment>The teacher&apos;s program&apos;s usage line; FILE is a journal.</extracomment>
        <translation>Usage: radiksa-class [--database CONNINFO] [--language lt|en] [FILE.csv…]
</translation>
    </message>
    <message>
        <source>Klasės rezultatai iš Radiksa žurnalų (CSV) ar mokyklos duomenų bazės: kas mokiniams sekasi,
kurie uždaviniai sunkūs, kokias klaidas jie daro.

  FAILAS.csv…         atidaryti šiuos žurnalus
  --database PRISIJUNGIMAS
                      mokyklos duomenų bazė (libpq eilutė), skaitoma mokytojo vardu
  --language lt|en    lango kalba
  --help              šis tekstas
  --version           programos versija

Nustatymai: radiksa/radiksa-class.conf (raktai database, language). Daugiau: man radiksa-class
</source>
        <extracomment>The teacher&apos;s program&apos;s help.</extracomment>
        <translation>A class&apos;s results from Radiksa&apos;s journals (CSV) or the school&apos;s database: how the pupils do,
which problems are hard, which mistakes they make.

  FILE.csv…           open these journals
  --database CONNINFO
                      the school&apos;s database (a libpq string), read by a teacher&apos;s login
  --language lt|en    the window&apos;s language
  --help              this text
  --version           the program&apos;s version

Settings: radiksa/radiksa-class.conf (the keys database, language). More: man radiksa-class
</translation>
    </message>
    <message>
        <source>radiksa-class: --database be prisijungimo eilutės
</source>
        <extracomment>A mistake on the command line: --database without its connection string.</extracomment>
        <translation>radiksa-class: --database without a connection string
</translation>
    </message>
</context>
<context>
    <name>classwindow::ClassWindow</name>
    <message>
        <source>Radiksa: klasės rezultatai</source>
        <translation>Radiksa: class results</translation>
    </message>
    <message>
        <source>Pranešimai</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>&amp;Failas</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Atidaryti žurnalus…</source>
        <translation>&amp;Open journals…</translation>
    </message>
    <message>
        <source>&amp;Eksportuoti lentelę (CSV)…</source>
        <translation>&amp;Export table (CSV)…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Išsaugoti ataskaitą &amp;PDF…</source>
        <translation>Save report as &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Spausdinti ataskaitą…</source>
        <translation>P&amp;rint report…</translation>
    </message>
    <message>
        <source>&amp;Baigti</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Nauja klasė iš &amp;pažymėtų mokinių…</source>
        <translation>New class from &amp;selected pupils…</translation>
    </message>
    <message>
        <source>Nauja klasė iš &amp;sąrašo…</source>
        <translation>New class from a &amp;list…</translation>
    </message>
    <message>
        <source>Nauja klasė iš sistemos &amp;grupės…</source>
        <translation>New class from a system &amp;group…</translation>
    </message>
    <message>
        <source>Ši pamoka</source>
        <translation>This lesson</translation>
    </message>
    <message>
        <source>Šiandien</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Ši savaitė</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>Šis mėnuo</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>Nuo–iki</source>
        <translation>From–to</translation>
    </message>
    <message>
        <source>Visi</source>
        <translation>All</translation>
    </message>
    <message>
        <source>&amp;Laikotarpis:</source>
        <translation>&amp;Period:</translation>
    </message>
    <message>
        <source>Pamokos pradžia</source>
        <translation>Start of the lesson</translation>
    </message>
    <message>
        <source>Laikotarpio pradžia</source>
        <translation>First day</translation>
    </message>
    <message>
        <source>Laikotarpio pabaiga</source>
        <translation>Last day</translation>
    </message>
    <message>
        <source>&amp;Testas:</source>
        <translation>T&amp;est:</translation>
    </message>
    <message>
        <source>Abu</source>
        <translation>Both</translation>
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
        <source>&amp;Režimas:</source>
        <translation>&amp;Mode:</translation>
    </message>
    <message>
        <source>Visi mokiniai</source>
        <translation>All pupils</translation>
    </message>
    <message>
        <source>Klasė</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Sunkūs uždaviniai</source>
        <translation>Hard problems</translation>
    </message>
    <message>
        <source>Sunkūs uždaviniai: diagrama</source>
        <translation>Hard problems: chart</translation>
    </message>
    <message>
        <source>Klaidos</source>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>Klaidos: diagrama</source>
        <translation>Mistakes: chart</translation>
    </message>
    <message>
        <source>Mokinių klaidos</source>
        <translation>Pupils&apos; mistakes</translation>
    </message>
    <message>
        <source>Pažymiai</source>
        <translation>Grades</translation>
    </message>
    <message>
        <source>Pažymiai: diagrama</source>
        <translation>Grades: chart</translation>
    </message>
    <message>
        <source>M&amp;okinys:</source>
        <translation>P&amp;upil:</translation>
    </message>
    <message>
        <source>Mokinio testai</source>
        <translation>The pupil&apos;s tests</translation>
    </message>
    <message>
        <source>Rezultatai</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Mokinio pažymiai</source>
        <translation>The pupil&apos;s grades</translation>
    </message>
    <message>
        <source>Mokinio pažymiai: diagrama</source>
        <translation>The pupil&apos;s grades: chart</translation>
    </message>
    <message>
        <source>Perskaityta eilučių: %1, testų: %2, failų: %3.</source>
        <extracomment>After journals were read: %1 rows, %2 tests, %3 files.</extracomment>
        <translation>Read %1 rows, %2 tests, %3 files.</translation>
    </message>
    <message>
        <source>Rezultatų dar nėra: atidarykite žurnalus (Ctrl+O).</source>
        <translation>No results yet: open journals (Ctrl+O).</translation>
    </message>
    <message>
        <source>Šiam laikotarpiui ir klasei testų nėra.</source>
        <translation>No tests in this period and class.</translation>
    </message>
    <message>
        <source>Testų: %1, mokinių: %2, reikia pagalbos: %3.</source>
        <extracomment>Above the pages: %1 tests, %2 pupils, %3 of them need help.</extracomment>
        <translation>Tests: %1, pupils: %2, needing help: %3.</translation>
    </message>
    <message>
        <source>Klaidingų pirmų atsakymų dalis, %</source>
        <translation>Wrong first answers, %</translation>
    </message>
    <message>
        <source>Klaidos pagal rūšį</source>
        <translation>Mistakes by kind</translation>
    </message>
    <message>
        <source>Pažymių pasiskirstymas</source>
        <translation>Grades</translation>
    </message>
    <message>
        <source>Pažymys</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Baigtas testas</source>
        <translation>Finished test</translation>
    </message>
    <message>
        <source>Pažymiai laike</source>
        <translation>Grades over time</translation>
    </message>
    <message>
        <source>Testas nutrauktas: pažymio nėra.</source>
        <translation>The test was abandoned: no grade.</translation>
    </message>
    <message>
        <source>CSV lentelė (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Nepavyko įrašyti %1: %2</source>
        <extracomment>A file that could not be written: %1 the file, %2 why.</extracomment>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Klasė: %1</source>
        <extracomment>The report&apos;s lines: the class, the period, the date it was made.</extracomment>
        <translation>Class: %1</translation>
    </message>
    <message>
        <source>Laikotarpis: %1</source>
        <translation>Period: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>klases-ataskaita-%1.pdf</source>
        <translation>class-report-%1.pdf</translation>
    </message>
    <message>
        <source>PDF dokumentas (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Pirma pažymėkite mokinius klasės lentelėje.</source>
        <translation>First select pupils in the class table.</translation>
    </message>
    <message>
        <source>Nauja klasė</source>
        <translation>New class</translation>
    </message>
    <message>
        <source>Klasės pavadinimas:</source>
        <translation>The class&apos;s name:</translation>
    </message>
    <message>
        <source>Mokinių prisijungimo vardai:</source>
        <translation>The pupils&apos; logins:</translation>
    </message>
    <message>
        <source>Sistemos grupė:</source>
        <translation>System group:</translation>
    </message>
    <message>
        <source>Grupės %1 narių nerasta.</source>
        <translation>The group %1 has no members.</translation>
    </message>
    <message>
        <source>Pr&amp;anešimai:</source>
        <translation>Messa&amp;ges:</translation>
    </message>
    <message>
        <source>Kla&amp;sės</source>
        <translation>&amp;Classes</translation>
    </message>
    <message>
        <source>Pa&amp;moka nuo:</source>
        <translation>&amp;Lesson since:</translation>
    </message>
    <message>
        <source>&amp;Nuo:</source>
        <translation>F&amp;rom:</translation>
    </message>
    <message>
        <source>Ik&amp;i:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>&amp;Klasė:</source>
        <translation>Cl&amp;ass:</translation>
    </message>
    <message>
        <source>&amp;1 Klasė</source>
        <translation>&amp;1 Class</translation>
    </message>
    <message>
        <source>&amp;2 Sunkūs uždaviniai</source>
        <translation>&amp;2 Hard problems</translation>
    </message>
    <message>
        <source>&amp;3 Klaidos</source>
        <translation>&amp;3 Mistakes</translation>
    </message>
    <message>
        <source>&amp;4 Pažymiai</source>
        <translation>&amp;4 Grades</translation>
    </message>
    <message>
        <source>&amp;5 Mokinys</source>
        <translation>&amp;5 Pupil</translation>
    </message>
    <message>
        <source>Jungiamasi prie duomenų bazės…</source>
        <extracomment>While the view connects to the school&apos;s database.</extracomment>
        <translation>Connecting to the database…</translation>
    </message>
    <message>
        <source>Duomenų bazė prijungta.</source>
        <extracomment>Above the pages when the school&apos;s database answers.</extracomment>
        <translation>The database is connected.</translation>
    </message>
</context>
</TS>
