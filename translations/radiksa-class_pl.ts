<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="lt">
<context>
    <name>QObject</name>
    <message>
        <source>Atidaryti žurnalus</source>
        <translation>Otwórz dzienniki</translation>
    </message>
    <message>
        <source>CSV žurnalai (*.csv);;Visi failai (*)</source>
        <translation>Dzienniki CSV (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Radiksa: klasės rezultatai</source>
        <translation>Radiksa: wyniki klasy</translation>
    </message>
</context>
<context>
    <name>class</name>
    <message>
        <source>kabutė ne vietoje</source>
        <extracomment>Why a journal line was skipped.</extracomment>
        <translation>cudzysłów nie na miejscu</translation>
    </message>
    <message>
        <source>netinkama stulpelio „%1“ reikšmė</source>
        <extracomment>Why a journal line was skipped: %1 is the column&apos;s heading.</extracomment>
        <translation>wartość niedozwolona w kolumnie „%1”</translation>
    </message>
    <message>
        <source>nutrūkusi paskutinė eilutė</source>
        <translation>urwany ostatni wiersz</translation>
    </message>
    <message>
        <source>%1 stulpeliai, o turi būti %2</source>
        <extracomment>Why a journal line was skipped: %1 columns found, %2 expected.</extracomment>
        <translation>kolumn: %1, a powinno być %2</translation>
    </message>
    <message>
        <source>Nepavyko perskaityti %1: %2</source>
        <extracomment>A journal that could not be read: %1 the file, %2 the cause.</extracomment>
        <translation>Nie udało się odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1, eilutė %2 praleista: %3</source>
        <extracomment>A skipped journal line: %1 the file, %2 the line&apos;s number, %3 why.</extracomment>
        <translation>%1, pominięto wiersz %2: %3</translation>
    </message>
    <message>
        <source>Mažosios raidės šešioliktainėje</source>
        <extracomment>A kind of mistake: its name in the table of mistakes.</extracomment>
        <translation>Małe litery w szesnastkowym</translation>
    </message>
    <message>
        <source>Šešioliktainis skaičius teisingas, bet raidės A–F parašytos mažosios (a–f).</source>
        <extracomment>The definition of a kind of mistake, in the window and the manual.</extracomment>
        <translation>Liczba szesnastkowa jest poprawna, ale litery A–F zapisano małymi literami (a–f).</translation>
    </message>
    <message>
        <source>Skaitmenys atvirkščia tvarka</source>
        <translation>Cyfry w odwrotnej kolejności</translation>
    </message>
    <message>
        <source>Teisingi skaitmenys atvirkščia tvarka: liekanos perskaitytos iš viršaus į apačią.</source>
        <translation>Poprawne cyfry w odwrotnej kolejności: reszty odczytane od góry do dołu.</translation>
    </message>
    <message>
        <source>Skaičius nukopijuotas</source>
        <translation>Liczba przepisana bez zmian</translation>
    </message>
    <message>
        <source>2 teste: atsakyme tas pats skaičius, koks duotas, nepaverstas į dešimtainę.</source>
        <translation>W teście 2: odpowiedź to podana liczba, niezamieniona na dziesiętną.</translation>
    </message>
    <message>
        <source>Sudėta be perkėlimų</source>
        <translation>Dodano bez przeniesień</translation>
    </message>
    <message>
        <source>3 teste, sudėtis: kiekvienas skaitmuo sudėtas be perkėlimo į kitą (bitų XOR).</source>
        <translation>W teście 3, dodawanie: każdą cyfrę dodano bez przeniesienia do następnej (XOR bitów).</translation>
    </message>
    <message>
        <source>Sudėta vietoj daugybos</source>
        <translation>Dodano zamiast pomnożyć</translation>
    </message>
    <message>
        <source>3 teste, daugyba: atsakymas yra skaičių suma, ne sandauga.</source>
        <translation>W teście 3, mnożenie: odpowiedź to suma liczb, a nie ich iloczyn.</translation>
    </message>
    <message>
        <source>Skaitmuo, kurio sistemoje nėra</source>
        <translation>Cyfra spoza systemu</translation>
    </message>
    <message>
        <source>Atsakyme yra ženklas, kuris nėra tos sistemos skaitmuo (pvz., 2 dvejetainėje, mažoji raidė, kuri dar ir neteisinga, ar tarpas).</source>
        <translation>Odpowiedź zawiera znak, który nie jest cyfrą tego systemu (np. 2 w dwójkowym, małą literę, która do tego jest błędna, lub spację).</translation>
    </message>
    <message>
        <source>Pirmasis skaitmuo ar nulis</source>
        <translation>Cyfra lub zero na początku</translation>
    </message>
    <message>
        <source>Priekyje vienu skaitmeniu per daug ar per mažai, arba nereikalingi nuliai priekyje.</source>
        <translation>Na początku o jedną cyfrę za dużo lub za mało albo zbędne zera na początku.</translation>
    </message>
    <message>
        <source>Vienas skaitmuo neteisingas</source>
        <translation>Jedna cyfra błędna</translation>
    </message>
    <message>
        <source>Tiek pat skaitmenų, ir tik vienas iš jų kitoks.</source>
        <translation>Tyle samo cyfr, a tylko jedna z nich inna.</translation>
    </message>
    <message>
        <source>Kita</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Bet kuri kita klaida, taip pat tuščias atsakymas.</source>
        <translation>Każdy inny błąd, także pusta odpowiedź.</translation>
    </message>
    <message>
        <source>Mokomės</source>
        <extracomment>The learning mode, as the pupil&apos;s mode selector names it.</extracomment>
        <translation>Nauka</translation>
    </message>
    <message>
        <source>Kontrolinis</source>
        <extracomment>The control mode, as the pupil&apos;s mode selector names it.</extracomment>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Pagalbos reikia, jei paskutinis kurio nors testo pažymys yra %1 ar žemesnis arba %2 paskutiniai testai nutraukti.</source>
        <extracomment>The rule that marks a pupil who needs help, shown above the class&apos;s table and in the manual: %1 is the grade (4), %2 the number of tests (2).</extracomment>
        <translation>Uczeń potrzebuje pomocy, gdy ostatnia ocena z któregoś testu wynosi %1 lub mniej albo gdy %2 ostatnie testy przerwano.</translation>
    </message>
    <message>
        <source>%1 testas</source>
        <extracomment>A test&apos;s name: 1, 2 or 3, as its start button names it.</extracomment>
        <translation>Test %1</translation>
    </message>
    <message>
        <source>dvejetainė sudėtis</source>
        <extracomment>A position of test 3, as the pupil sees it.</extracomment>
        <translation>dodawanie dwójkowe</translation>
    </message>
    <message>
        <source>dvejetainė daugyba</source>
        <extracomment>A position of test 3, as the pupil sees it.</extracomment>
        <translation>mnożenie dwójkowe</translation>
    </message>
    <message>
        <source>Mokinys</source>
        <extracomment>A column of the class&apos;s table: the pupil&apos;s full name.</extracomment>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Prisijungimas</source>
        <extracomment>A column of the class&apos;s table: the pupil&apos;s login.</extracomment>
        <translation>Login</translation>
    </message>
    <message>
        <source>Reikia pagalbos</source>
        <extracomment>A column of the class&apos;s table: the mark of a pupil who needs help.</extracomment>
        <translation>Potrzebuje pomocy</translation>
    </message>
    <message>
        <source>Baigta %1 t.</source>
        <extracomment>A column of the class&apos;s table: tests of a kind (1, 2, 3) finished in the period.</extracomment>
        <translation>Ukończone, test %1</translation>
    </message>
    <message>
        <source>Pask. pažymys %1 t.</source>
        <extracomment>A column of the class&apos;s table: the last grade of the tests of a kind.</extracomment>
        <translation>Ostatnia ocena, test %1</translation>
    </message>
    <message>
        <source>Vidurkis %1 t.</source>
        <extracomment>A column of the class&apos;s table: the mean grade of the tests of a kind.</extracomment>
        <translation>Średnia, test %1</translation>
    </message>
    <message>
        <source>Nutraukta</source>
        <extracomment>A column of the class&apos;s table: tests left unfinished.</extracomment>
        <translation>Przerwane</translation>
    </message>
    <message>
        <source>Kartojimai</source>
        <extracomment>A column of the class&apos;s table: problems repeated (&quot;Kartoti&quot;).</extracomment>
        <translation>Powtórzenia</translation>
    </message>
    <message>
        <source>Paskutinį kartą</source>
        <extracomment>A column of the class&apos;s table: when the pupil&apos;s last test ended.</extracomment>
        <translation>Ostatnio</translation>
    </message>
    <message>
        <source>Taip</source>
        <extracomment>The mark of a pupil who needs help, in the class&apos;s table.</extracomment>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Testas</source>
        <extracomment>A column of the hard problems: the test.</extracomment>
        <translation>Test</translation>
    </message>
    <message>
        <source>Uždavinys</source>
        <extracomment>A column of the hard problems: the problem&apos;s position, 1-10.</extracomment>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Kas</source>
        <extracomment>A column of the hard problems: what the position asks, as the pupil sees it named.</extracomment>
        <translation>Co</translation>
    </message>
    <message>
        <source>Pateikta</source>
        <extracomment>A column of the hard problems: how many times it was answered first.</extracomment>
        <translation>Podano</translation>
    </message>
    <message>
        <source>Klaidingai iš pirmo karto</source>
        <extracomment>A column of the hard problems: how many first answers were wrong.</extracomment>
        <translation>Błędnie za pierwszym razem</translation>
    </message>
    <message>
        <source>Klaidų dalis, %</source>
        <extracomment>A column of the hard problems: the share of wrong first answers, in per cent.</extracomment>
        <translation>Błędnych, %</translation>
    </message>
    <message>
        <source>Kartojimų vidurkis</source>
        <extracomment>A column of the hard problems: repetitions per presentation.</extracomment>
        <translation>Średnio powtórzeń</translation>
    </message>
    <message>
        <source>%1, %2 t. %3 užd.: %4 → %5 (turi būti %6)</source>
        <extracomment>An example of a kind of mistake: %1 the login, %2 the test, %3 the position, %4 the problem, %5 the pupil&apos;s answer, %6 the right one.</extracomment>
        <translation>%1, test %2, zadanie %3: %4 → %5 (powinno być %6)</translation>
    </message>
    <message>
        <source>Klaidos rūšis</source>
        <extracomment>A column of the mistakes: the kind of mistake.</extracomment>
        <translation>Rodzaj błędu</translation>
    </message>
    <message>
        <source>Kiek</source>
        <extracomment>A column of the mistakes: how many wrong answers are of the kind.</extracomment>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Pavyzdys</source>
        <extracomment>A column of the mistakes: an example of the kind.</extracomment>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>Kitas pavyzdys</source>
        <extracomment>A column of the mistakes: another example of the kind.</extracomment>
        <translation>Inny przykład</translation>
    </message>
    <message>
        <source>Kas tai</source>
        <extracomment>A column of the mistakes: what the kind of mistake is.</extracomment>
        <translation>Co to jest</translation>
    </message>
    <message>
        <source>Pažymys</source>
        <extracomment>A column of the grades&apos; table: the grade, 1-10.</extracomment>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>A column of a pupil&apos;s tests: when the test ended.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Režimas</source>
        <extracomment>A column of a pupil&apos;s tests: the mode.</extracomment>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Baigtas</source>
        <extracomment>A column of a pupil&apos;s tests: finished or abandoned.</extracomment>
        <translation>Ukończony</translation>
    </message>
    <message>
        <source>baigtas</source>
        <translation>ukończony</translation>
    </message>
    <message>
        <source>nutrauktas</source>
        <translation>przerwany</translation>
    </message>
    <message>
        <source>Duomenų bazė prašo slaptažodžio.</source>
        <extracomment>The school&apos;s database asks for the teacher&apos;s password.</extracomment>
        <translation>Baza danych prosi o hasło.</translation>
    </message>
    <message>
        <source>Neteisingas slaptažodis arba prisijungimo vardas (%1).</source>
        <extracomment>The teacher&apos;s password was refused; %1 the server&apos;s words.</extracomment>
        <translation>Błędne hasło lub login (%1).</translation>
    </message>
    <message>
        <source>Šis prisijungimo vardas negali skaityti rezultatų: jis nėra radiksa_teacher narys. Prisijunkite mokytojo vardu.</source>
        <extracomment>The login is a pupil&apos;s (or any other that is not a teacher&apos;s).</extracomment>
        <translation>Ten login nie może czytać wyników: nie należy do radiksa_teacher. Zaloguj się jako nauczyciel.</translation>
    </message>
    <message>
        <source>Duomenų bazės serveris nepasiekiamas (%1). Bandoma vėl…</source>
        <extracomment>The school&apos;s database cannot be reached; %1 why. The program tries again.</extracomment>
        <translation>Serwer bazy danych jest nieosiągalny (%1). Ponowna próba…</translation>
    </message>
    <message>
        <source>Duomenų bazėje nėra tinkamos Radiksos schemos (%1).</source>
        <extracomment>The database has no Radiksa schema the program can read; %1 the details.</extracomment>
        <translation>W bazie danych nie ma schematu Radiksy, który ten program umie czytać (%1).</translation>
    </message>
    <message>
        <source>Serveris atsisakė: %1</source>
        <extracomment>The server refused what the program asked; %1 its words.</extracomment>
        <translation>Serwer odmówił: %1</translation>
    </message>
</context>
<context>
    <name>classapp</name>
    <message>
        <source>radiksa-class: --database be prisijungimo eilutės
</source>
        <extracomment>A mistake on the command line: --database without its connection string.</extracomment>
        <translation>radiksa-class: --database bez ciągu połączenia
</translation>
    </message>
    <message>
        <source>radiksa-class: nežinoma parinktis „%1“
</source>
        <extracomment>A mistake on the command line: %1 the option.</extracomment>
        <translation>radiksa-class: nieznana opcja „%1”
</translation>
    </message>
    <message>
        <source>Naudojimas: radiksa-class [--database PRISIJUNGIMAS] [--language KALBA] [FAILAS.csv…]
</source>
        <extracomment>The teacher&apos;s program&apos;s usage line; FILE is a journal.</extracomment>
        <translation>Użycie: radiksa-class [--database POŁĄCZENIE] [--language JĘZYK] [PLIK.csv…]
</translation>
    </message>
    <message>
        <source>Klasės rezultatai iš Radiksa žurnalų (CSV) ar mokyklos duomenų bazės: kas mokiniams sekasi,
kurie uždaviniai sunkūs, kokias klaidas jie daro.

  FAILAS.csv…         atidaryti šiuos žurnalus
  --database PRISIJUNGIMAS
                      mokyklos duomenų bazė (libpq eilutė), skaitoma mokytojo vardu
  --language KALBA    lango kalba: %1
  --help              šis tekstas
  --version           programos versija

Nustatymai: radiksa/radiksa-class.conf (raktai database, language). Daugiau: man radiksa-class
</source>
        <extracomment>The teacher&apos;s program&apos;s help: %1 the codes of the languages it has.</extracomment>
        <translation>Wyniki klasy z dzienników Radiksy (CSV) lub ze szkolnej bazy danych: jak idzie uczniom,
które zadania są trudne, jakie błędy popełniają.

  PLIK.csv…           otwarcie tych dzienników
  --database POŁĄCZENIE
                      szkolna baza danych (ciąg libpq), czytana z loginu nauczyciela
  --language JĘZYK    język okna: %1
  --help              ten tekst
  --version           wersja programu

Ustawienia: radiksa/radiksa-class.conf (klucze database, language). Więcej: man radiksa-class
</translation>
    </message>
    <message>
        <source>radiksa-class: tokios kalbos nėra: „%1“ (yra %2)
</source>
        <extracomment>A mistake on the command line: %1 the language asked for, %2 the codes of those it has.</extracomment>
        <translation>radiksa-class: nie ma takiego języka: „%1” (są: %2)
</translation>
    </message>
</context>
<context>
    <name>classwindow::ClassWindow</name>
    <message>
        <source>Radiksa: klasės rezultatai</source>
        <translation>Radiksa: wyniki klasy</translation>
    </message>
    <message>
        <source>Pr&amp;anešimai:</source>
        <translation>&amp;Komunikaty:</translation>
    </message>
    <message>
        <source>Pranešimai</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>&amp;Failas</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Atidaryti žurnalus…</source>
        <translation>&amp;Otwórz dzienniki…</translation>
    </message>
    <message>
        <source>&amp;Eksportuoti lentelę (CSV)…</source>
        <translation>&amp;Eksportuj tabelę (CSV)…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Išsaugoti ataskaitą &amp;PDF…</source>
        <translation>Zapisz raport jako &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Spausdinti ataskaitą…</source>
        <translation>&amp;Drukuj raport…</translation>
    </message>
    <message>
        <source>&amp;Baigti</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Kla&amp;sės</source>
        <translation>Kla&amp;sy</translation>
    </message>
    <message>
        <source>Nauja klasė iš &amp;pažymėtų mokinių…</source>
        <translation>Nowa klasa z zaznaczonych &amp;uczniów…</translation>
    </message>
    <message>
        <source>Nauja klasė iš &amp;sąrašo…</source>
        <translation>Nowa klasa z &amp;listy…</translation>
    </message>
    <message>
        <source>Nauja klasė iš sistemos &amp;grupės…</source>
        <translation>Nowa klasa z &amp;grupy systemu…</translation>
    </message>
    <message>
        <source>Ši pamoka</source>
        <translation>Ta lekcja</translation>
    </message>
    <message>
        <source>Šiandien</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>Ši savaitė</source>
        <translation>Ten tydzień</translation>
    </message>
    <message>
        <source>Šis mėnuo</source>
        <translation>Ten miesiąc</translation>
    </message>
    <message>
        <source>Nuo–iki</source>
        <translation>Od–do</translation>
    </message>
    <message>
        <source>Visi</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>&amp;Laikotarpis:</source>
        <translation>Ok&amp;res:</translation>
    </message>
    <message>
        <source>Pamokos pradžia</source>
        <translation>Początek lekcji</translation>
    </message>
    <message>
        <source>Pa&amp;moka nuo:</source>
        <translation>&amp;Lekcja od:</translation>
    </message>
    <message>
        <source>Laikotarpio pradžia</source>
        <translation>Pierwszy dzień</translation>
    </message>
    <message>
        <source>Laikotarpio pabaiga</source>
        <translation>Ostatni dzień</translation>
    </message>
    <message>
        <source>&amp;Nuo:</source>
        <translation>&amp;Od:</translation>
    </message>
    <message>
        <source>Ik&amp;i:</source>
        <translation>&amp;Do:</translation>
    </message>
    <message>
        <source>&amp;Testas:</source>
        <translation>&amp;Test:</translation>
    </message>
    <message>
        <source>Abu</source>
        <translation>Oba</translation>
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
        <source>&amp;Režimas:</source>
        <translation>Tr&amp;yb:</translation>
    </message>
    <message>
        <source>Visi mokiniai</source>
        <translation>Wszyscy uczniowie</translation>
    </message>
    <message>
        <source>&amp;Klasė:</source>
        <translation>Kl&amp;asa:</translation>
    </message>
    <message>
        <source>Klasė</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>&amp;1 Klasė</source>
        <translation>&amp;1 Klasa</translation>
    </message>
    <message>
        <source>Sunkūs uždaviniai</source>
        <translation>Trudne zadania</translation>
    </message>
    <message>
        <source>Sunkūs uždaviniai: diagrama</source>
        <translation>Trudne zadania: wykres</translation>
    </message>
    <message>
        <source>&amp;2 Sunkūs uždaviniai</source>
        <translation>&amp;2 Trudne zadania</translation>
    </message>
    <message>
        <source>Klaidos</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Klaidos: diagrama</source>
        <translation>Błędy: wykres</translation>
    </message>
    <message>
        <source>Mokinių klaidos</source>
        <translation>Błędy uczniów</translation>
    </message>
    <message>
        <source>&amp;3 Klaidos</source>
        <translation>&amp;3 Błędy</translation>
    </message>
    <message>
        <source>Pažymiai</source>
        <translation>Oceny</translation>
    </message>
    <message>
        <source>Pažymiai: diagrama</source>
        <translation>Oceny: wykres</translation>
    </message>
    <message>
        <source>&amp;4 Pažymiai</source>
        <translation>&amp;4 Oceny</translation>
    </message>
    <message>
        <source>M&amp;okinys:</source>
        <translation>&amp;Uczeń:</translation>
    </message>
    <message>
        <source>Mokinio testai</source>
        <translation>Testy ucznia</translation>
    </message>
    <message>
        <source>Rezultatai</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Mokinio pažymiai</source>
        <translation>Oceny ucznia</translation>
    </message>
    <message>
        <source>Mokinio pažymiai: diagrama</source>
        <translation>Oceny ucznia: wykres</translation>
    </message>
    <message>
        <source>&amp;5 Mokinys</source>
        <translation>&amp;5 Uczeń</translation>
    </message>
    <message>
        <source>Perskaityta eilučių: %1, testų: %2, failų: %3.</source>
        <extracomment>After journals were read: %1 rows, %2 tests, %3 files.</extracomment>
        <translation>Odczytano wierszy: %1, testów: %2, plików: %3.</translation>
    </message>
    <message>
        <source>Jungiamasi prie duomenų bazės…</source>
        <extracomment>While the view connects to the school&apos;s database.</extracomment>
        <translation>Łączenie z bazą danych…</translation>
    </message>
    <message>
        <source>Duomenų bazė prijungta.</source>
        <extracomment>Above the pages when the school&apos;s database answers.</extracomment>
        <translation>Połączono z bazą danych.</translation>
    </message>
    <message>
        <source>Rezultatų dar nėra: atidarykite žurnalus (Ctrl+O).</source>
        <translation>Nie ma jeszcze wyników: otwórz dzienniki (Ctrl+O).</translation>
    </message>
    <message>
        <source>Šiam laikotarpiui ir klasei testų nėra.</source>
        <translation>W tym okresie i tej klasie nie ma testów.</translation>
    </message>
    <message>
        <source>Testų: %1, mokinių: %2, reikia pagalbos: %3.</source>
        <extracomment>Above the pages: %1 tests, %2 pupils, %3 of them need help.</extracomment>
        <translation>Testów: %1, uczniów: %2, potrzebuje pomocy: %3.</translation>
    </message>
    <message>
        <source>Klaidingų pirmų atsakymų dalis, %</source>
        <translation>Błędne pierwsze odpowiedzi, %</translation>
    </message>
    <message>
        <source>Klaidos pagal rūšį</source>
        <translation>Błędy według rodzaju</translation>
    </message>
    <message>
        <source>Pažymių pasiskirstymas</source>
        <translation>Oceny</translation>
    </message>
    <message>
        <source>Pažymys</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Baigtas testas</source>
        <translation>Ukończony test</translation>
    </message>
    <message>
        <source>Pažymiai laike</source>
        <translation>Oceny w czasie</translation>
    </message>
    <message>
        <source>Testas nutrauktas: pažymio nėra.</source>
        <translation>Test przerwano: brak oceny.</translation>
    </message>
    <message>
        <source>CSV lentelė (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nepavyko įrašyti %1: %2</source>
        <extracomment>A file that could not be written: %1 the file, %2 why.</extracomment>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>Klasė: %1</source>
        <extracomment>The report&apos;s lines: the class, the period, the date it was made.</extracomment>
        <translation>Klasa: %1</translation>
    </message>
    <message>
        <source>Laikotarpis: %1</source>
        <translation>Okres: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>klases-ataskaita-%1.pdf</source>
        <translation>raport-klasy-%1.pdf</translation>
    </message>
    <message>
        <source>PDF dokumentas (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Pirma pažymėkite mokinius klasės lentelėje.</source>
        <translation>Najpierw zaznacz uczniów w tabeli klasy.</translation>
    </message>
    <message>
        <source>Nauja klasė</source>
        <translation>Nowa klasa</translation>
    </message>
    <message>
        <source>Klasės pavadinimas:</source>
        <translation>Nazwa klasy:</translation>
    </message>
    <message>
        <source>Mokinių prisijungimo vardai:</source>
        <translation>Loginy uczniów:</translation>
    </message>
    <message>
        <source>Sistemos grupė:</source>
        <translation>Grupa systemu:</translation>
    </message>
    <message>
        <source>Grupės %1 narių nerasta.</source>
        <translation>Grupa %1 nie ma członków.</translation>
    </message>
</context>
</TS>
