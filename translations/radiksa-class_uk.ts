<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="lt">
<context>
    <name>QObject</name>
    <message>
        <source>Atidaryti žurnalus</source>
        <translation>Відкрити журнали</translation>
    </message>
    <message>
        <source>CSV žurnalai (*.csv);;Visi failai (*)</source>
        <translation>Журнали CSV (*.csv);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Radiksa: klasės rezultatai</source>
        <translation>Radiksa: результати класу</translation>
    </message>
</context>
<context>
    <name>class</name>
    <message>
        <source>kabutė ne vietoje</source>
        <extracomment>Why a journal line was skipped.</extracomment>
        <translation>зайві лапки</translation>
    </message>
    <message>
        <source>netinkama stulpelio „%1“ reikšmė</source>
        <extracomment>Why a journal line was skipped: %1 is the column&apos;s heading.</extracomment>
        <translation>неприпустиме значення в стовпці «%1»</translation>
    </message>
    <message>
        <source>nutrūkusi paskutinė eilutė</source>
        <translation>обірваний останній рядок</translation>
    </message>
    <message>
        <source>%1 stulpeliai, o turi būti %2</source>
        <extracomment>Why a journal line was skipped: %1 columns found, %2 expected.</extracomment>
        <translation>стовпців: %1, а має бути %2</translation>
    </message>
    <message>
        <source>Nepavyko perskaityti %1: %2</source>
        <extracomment>A journal that could not be read: %1 the file, %2 the cause.</extracomment>
        <translation>Не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>%1, eilutė %2 praleista: %3</source>
        <extracomment>A skipped journal line: %1 the file, %2 the line&apos;s number, %3 why.</extracomment>
        <translation>%1, рядок %2 пропущено: %3</translation>
    </message>
    <message>
        <source>Mažosios raidės šešioliktainėje</source>
        <extracomment>A kind of mistake: its name in the table of mistakes.</extracomment>
        <translation>Малі літери в шістнадцятковій</translation>
    </message>
    <message>
        <source>Šešioliktainis skaičius teisingas, bet raidės A–F parašytos mažosios (a–f).</source>
        <extracomment>The definition of a kind of mistake, in the window and the manual.</extracomment>
        <translation>Шістнадцяткове число правильне, але літери A–F записано малими (a–f).</translation>
    </message>
    <message>
        <source>Skaitmenys atvirkščia tvarka</source>
        <translation>Цифри у зворотному порядку</translation>
    </message>
    <message>
        <source>Teisingi skaitmenys atvirkščia tvarka: liekanos perskaitytos iš viršaus į apačią.</source>
        <translation>Правильні цифри у зворотному порядку: остачі прочитано згори донизу.</translation>
    </message>
    <message>
        <source>Skaičius nukopijuotas</source>
        <translation>Число переписано без змін</translation>
    </message>
    <message>
        <source>2 teste: atsakyme tas pats skaičius, koks duotas, nepaverstas į dešimtainę.</source>
        <translation>У тесті 2: у відповіді дане число, не переведене в десяткову систему.</translation>
    </message>
    <message>
        <source>Sudėta be perkėlimų</source>
        <translation>Додано без перенесень</translation>
    </message>
    <message>
        <source>3 teste, sudėtis: kiekvienas skaitmuo sudėtas be perkėlimo į kitą (bitų XOR).</source>
        <translation>У тесті 3, додавання: кожну цифру додано без перенесення в наступний розряд (порозрядне XOR).</translation>
    </message>
    <message>
        <source>Sudėta vietoj daugybos</source>
        <translation>Додано замість множення</translation>
    </message>
    <message>
        <source>3 teste, daugyba: atsakymas yra skaičių suma, ne sandauga.</source>
        <translation>У тесті 3, множення: у відповіді сума чисел, а не їх добуток.</translation>
    </message>
    <message>
        <source>Skaitmuo, kurio sistemoje nėra</source>
        <translation>Цифра не з цієї системи</translation>
    </message>
    <message>
        <source>Atsakyme yra ženklas, kuris nėra tos sistemos skaitmuo (pvz., 2 dvejetainėje, mažoji raidė, kuri dar ir neteisinga, ar tarpas).</source>
        <translation>У відповіді є знак, що не є цифрою цієї системи (наприклад, 2 у двійковій, мала літера, до того ж хибна, або пропуск).</translation>
    </message>
    <message>
        <source>Pirmasis skaitmuo ar nulis</source>
        <translation>Старша цифра або нуль</translation>
    </message>
    <message>
        <source>Priekyje vienu skaitmeniu per daug ar per mažai, arba nereikalingi nuliai priekyje.</source>
        <translation>Спереду на одну цифру більше чи менше або зайві нулі спереду.</translation>
    </message>
    <message>
        <source>Vienas skaitmuo neteisingas</source>
        <translation>Одна цифра хибна</translation>
    </message>
    <message>
        <source>Tiek pat skaitmenų, ir tik vienas iš jų kitoks.</source>
        <translation>Стільки ж цифр, і лише одна з них інша.</translation>
    </message>
    <message>
        <source>Kita</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Bet kuri kita klaida, taip pat tuščias atsakymas.</source>
        <translation>Будь-яка інша помилка, зокрема порожня відповідь.</translation>
    </message>
    <message>
        <source>Mokomės</source>
        <extracomment>The learning mode, as the pupil&apos;s mode selector names it.</extracomment>
        <translation>Навчання</translation>
    </message>
    <message>
        <source>Kontrolinis</source>
        <extracomment>The control mode, as the pupil&apos;s mode selector names it.</extracomment>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>Pagalbos reikia, jei paskutinis kurio nors testo pažymys yra %1 ar žemesnis arba %2 paskutiniai testai nutraukti.</source>
        <extracomment>The rule that marks a pupil who needs help, shown above the class&apos;s table and in the manual: %1 is the grade (4), %2 the number of tests (2).</extracomment>
        <translation>Учневі потрібна допомога, якщо остання оцінка за будь-який тест %1 або нижча чи якщо %2 останні тести перервано.</translation>
    </message>
    <message>
        <source>%1 testas</source>
        <extracomment>A test&apos;s name: 1, 2 or 3, as its start button names it.</extracomment>
        <translation>Тест %1</translation>
    </message>
    <message>
        <source>dvejetainė sudėtis</source>
        <extracomment>A position of test 3, as the pupil sees it.</extracomment>
        <translation>двійкове додавання</translation>
    </message>
    <message>
        <source>dvejetainė daugyba</source>
        <extracomment>A position of test 3, as the pupil sees it.</extracomment>
        <translation>двійкове множення</translation>
    </message>
    <message>
        <source>Mokinys</source>
        <extracomment>A column of the class&apos;s table: the pupil&apos;s full name.</extracomment>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Prisijungimas</source>
        <extracomment>A column of the class&apos;s table: the pupil&apos;s login.</extracomment>
        <translation>Логін</translation>
    </message>
    <message>
        <source>Reikia pagalbos</source>
        <extracomment>A column of the class&apos;s table: the mark of a pupil who needs help.</extracomment>
        <translation>Потрібна допомога</translation>
    </message>
    <message>
        <source>Baigta %1 t.</source>
        <extracomment>A column of the class&apos;s table: tests of a kind (1, 2, 3) finished in the period.</extracomment>
        <translation>Завершено, тест %1</translation>
    </message>
    <message>
        <source>Pask. pažymys %1 t.</source>
        <extracomment>A column of the class&apos;s table: the last grade of the tests of a kind.</extracomment>
        <translation>Остання оцінка, тест %1</translation>
    </message>
    <message>
        <source>Vidurkis %1 t.</source>
        <extracomment>A column of the class&apos;s table: the mean grade of the tests of a kind.</extracomment>
        <translation>Середня, тест %1</translation>
    </message>
    <message>
        <source>Nutraukta</source>
        <extracomment>A column of the class&apos;s table: tests left unfinished.</extracomment>
        <translation>Перервано</translation>
    </message>
    <message>
        <source>Kartojimai</source>
        <extracomment>A column of the class&apos;s table: problems repeated (&quot;Kartoti&quot;).</extracomment>
        <translation>Повтори</translation>
    </message>
    <message>
        <source>Paskutinį kartą</source>
        <extracomment>A column of the class&apos;s table: when the pupil&apos;s last test ended.</extracomment>
        <translation>Останній раз</translation>
    </message>
    <message>
        <source>Taip</source>
        <extracomment>The mark of a pupil who needs help, in the class&apos;s table.</extracomment>
        <translation>Так</translation>
    </message>
    <message>
        <source>Testas</source>
        <extracomment>A column of the hard problems: the test.</extracomment>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Uždavinys</source>
        <extracomment>A column of the hard problems: the problem&apos;s position, 1-10.</extracomment>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Kas</source>
        <extracomment>A column of the hard problems: what the position asks, as the pupil sees it named.</extracomment>
        <translation>Що</translation>
    </message>
    <message>
        <source>Pateikta</source>
        <extracomment>A column of the hard problems: how many times it was answered first.</extracomment>
        <translation>Запропоновано</translation>
    </message>
    <message>
        <source>Klaidingai iš pirmo karto</source>
        <extracomment>A column of the hard problems: how many first answers were wrong.</extracomment>
        <translation>Хибно з першого разу</translation>
    </message>
    <message>
        <source>Klaidų dalis, %</source>
        <extracomment>A column of the hard problems: the share of wrong first answers, in per cent.</extracomment>
        <translation>Помилок, %</translation>
    </message>
    <message>
        <source>Kartojimų vidurkis</source>
        <extracomment>A column of the hard problems: repetitions per presentation.</extracomment>
        <translation>Повторів у середньому</translation>
    </message>
    <message>
        <source>%1, %2 t. %3 užd.: %4 → %5 (turi būti %6)</source>
        <extracomment>An example of a kind of mistake: %1 the login, %2 the test, %3 the position, %4 the problem, %5 the pupil&apos;s answer, %6 the right one.</extracomment>
        <translation>%1, тест %2, задача %3: %4 → %5 (має бути %6)</translation>
    </message>
    <message>
        <source>Klaidos rūšis</source>
        <extracomment>A column of the mistakes: the kind of mistake.</extracomment>
        <translation>Вид помилки</translation>
    </message>
    <message>
        <source>Kiek</source>
        <extracomment>A column of the mistakes: how many wrong answers are of the kind.</extracomment>
        <translation>Скільки</translation>
    </message>
    <message>
        <source>Pavyzdys</source>
        <extracomment>A column of the mistakes: an example of the kind.</extracomment>
        <translation>Приклад</translation>
    </message>
    <message>
        <source>Kitas pavyzdys</source>
        <extracomment>A column of the mistakes: another example of the kind.</extracomment>
        <translation>Інший приклад</translation>
    </message>
    <message>
        <source>Kas tai</source>
        <extracomment>A column of the mistakes: what the kind of mistake is.</extracomment>
        <translation>Що це</translation>
    </message>
    <message>
        <source>Pažymys</source>
        <extracomment>A column of the grades&apos; table: the grade, 1-10.</extracomment>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>A column of a pupil&apos;s tests: when the test ended.</extracomment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Režimas</source>
        <extracomment>A column of a pupil&apos;s tests: the mode.</extracomment>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Baigtas</source>
        <extracomment>A column of a pupil&apos;s tests: finished or abandoned.</extracomment>
        <translation>Завершений</translation>
    </message>
    <message>
        <source>baigtas</source>
        <translation>завершений</translation>
    </message>
    <message>
        <source>nutrauktas</source>
        <translation>перерваний</translation>
    </message>
    <message>
        <source>Duomenų bazė prašo slaptažodžio.</source>
        <extracomment>The school&apos;s database asks for the teacher&apos;s password.</extracomment>
        <translation>База даних запитує пароль.</translation>
    </message>
    <message>
        <source>Neteisingas slaptažodis arba prisijungimo vardas (%1).</source>
        <extracomment>The teacher&apos;s password was refused; %1 the server&apos;s words.</extracomment>
        <translation>Хибний пароль або логін (%1).</translation>
    </message>
    <message>
        <source>Šis prisijungimo vardas negali skaityti rezultatų: jis nėra radiksa_teacher narys. Prisijunkite mokytojo vardu.</source>
        <extracomment>The login is a pupil&apos;s (or any other that is not a teacher&apos;s).</extracomment>
        <translation>Цей логін не може читати результати: він не входить до radiksa_teacher. Увійдіть як учитель.</translation>
    </message>
    <message>
        <source>Duomenų bazės serveris nepasiekiamas (%1). Bandoma vėl…</source>
        <extracomment>The school&apos;s database cannot be reached; %1 why. The program tries again.</extracomment>
        <translation>Сервер бази даних недоступний (%1). Повторна спроба…</translation>
    </message>
    <message>
        <source>Duomenų bazėje nėra tinkamos Radiksos schemos (%1).</source>
        <extracomment>The database has no Radiksa schema the program can read; %1 the details.</extracomment>
        <translation>У базі даних немає схеми Radiksa, яку може читати ця програма (%1).</translation>
    </message>
    <message>
        <source>Serveris atsisakė: %1</source>
        <extracomment>The server refused what the program asked; %1 its words.</extracomment>
        <translation>Сервер відмовив: %1</translation>
    </message>
</context>
<context>
    <name>classapp</name>
    <message>
        <source>radiksa-class: --database be prisijungimo eilutės
</source>
        <extracomment>A mistake on the command line: --database without its connection string.</extracomment>
        <translation>radiksa-class: --database без рядка підключення
</translation>
    </message>
    <message>
        <source>radiksa-class: nežinoma parinktis „%1“
</source>
        <extracomment>A mistake on the command line: %1 the option.</extracomment>
        <translation>radiksa-class: невідомий параметр «%1»
</translation>
    </message>
    <message>
        <source>Naudojimas: radiksa-class [--database PRISIJUNGIMAS] [--language KALBA] [FAILAS.csv…]
</source>
        <extracomment>The teacher&apos;s program&apos;s usage line; FILE is a journal.</extracomment>
        <translation>Використання: radiksa-class [--database ПІДКЛЮЧЕННЯ] [--language МОВА] [ФАЙЛ.csv…]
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
        <translation>Результати класу з журналів Radiksa (CSV) або з бази даних школи: як ідуть справи в учнів,
які задачі складні, яких помилок вони припускаються.

  ФАЙЛ.csv…           відкрити ці журнали
  --database ПІДКЛЮЧЕННЯ
                      база даних школи (рядок libpq), читається під логіном учителя
  --language МОВА     мова вікна: %1
  --help              цей текст
  --version           версія програми

Налаштування: radiksa/radiksa-class.conf (ключі database, language). Докладніше: man radiksa-class
</translation>
    </message>
    <message>
        <source>radiksa-class: tokios kalbos nėra: „%1“ (yra %2)
</source>
        <extracomment>A mistake on the command line: %1 the language asked for, %2 the codes of those it has.</extracomment>
        <translation>radiksa-class: такої мови немає: «%1» (є %2)
</translation>
    </message>
</context>
<context>
    <name>classwindow::ClassWindow</name>
    <message>
        <source>Radiksa: klasės rezultatai</source>
        <translation>Radiksa: результати класу</translation>
    </message>
    <message>
        <source>Pr&amp;anešimai:</source>
        <translation>&amp;Повідомлення:</translation>
    </message>
    <message>
        <source>Pranešimai</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>&amp;Failas</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Atidaryti žurnalus…</source>
        <translation>&amp;Відкрити журнали…</translation>
    </message>
    <message>
        <source>&amp;Eksportuoti lentelę (CSV)…</source>
        <translation>&amp;Експорт таблиці (CSV)…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Išsaugoti ataskaitą &amp;PDF…</source>
        <translation>Зберегти звіт у &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Spausdinti ataskaitą…</source>
        <translation>&amp;Друк звіту…</translation>
    </message>
    <message>
        <source>&amp;Baigti</source>
        <translation>&amp;Завершити</translation>
    </message>
    <message>
        <source>Kla&amp;sės</source>
        <translation>&amp;Класи</translation>
    </message>
    <message>
        <source>Nauja klasė iš &amp;pažymėtų mokinių…</source>
        <translation>Новий клас із вибраних &amp;учнів…</translation>
    </message>
    <message>
        <source>Nauja klasė iš &amp;sąrašo…</source>
        <translation>Новий клас зі &amp;списку…</translation>
    </message>
    <message>
        <source>Nauja klasė iš sistemos &amp;grupės…</source>
        <translation>Новий клас із &amp;групи системи…</translation>
    </message>
    <message>
        <source>Ši pamoka</source>
        <translation>Цей урок</translation>
    </message>
    <message>
        <source>Šiandien</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Ši savaitė</source>
        <translation>Цей тиждень</translation>
    </message>
    <message>
        <source>Šis mėnuo</source>
        <translation>Цей місяць</translation>
    </message>
    <message>
        <source>Nuo–iki</source>
        <translation>Від–до</translation>
    </message>
    <message>
        <source>Visi</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>&amp;Laikotarpis:</source>
        <translation>Пер&amp;іод:</translation>
    </message>
    <message>
        <source>Pamokos pradžia</source>
        <translation>Початок уроку</translation>
    </message>
    <message>
        <source>Pa&amp;moka nuo:</source>
        <translation>Ур&amp;ок від:</translation>
    </message>
    <message>
        <source>Laikotarpio pradžia</source>
        <translation>Перший день</translation>
    </message>
    <message>
        <source>Laikotarpio pabaiga</source>
        <translation>Останній день</translation>
    </message>
    <message>
        <source>&amp;Nuo:</source>
        <translation>&amp;Від:</translation>
    </message>
    <message>
        <source>Ik&amp;i:</source>
        <translation>&amp;До:</translation>
    </message>
    <message>
        <source>&amp;Testas:</source>
        <translation>&amp;Тест:</translation>
    </message>
    <message>
        <source>Abu</source>
        <translation>Обидва</translation>
    </message>
    <message>
        <source>Mokomės</source>
        <translation>Навчання</translation>
    </message>
    <message>
        <source>Kontrolinis</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>&amp;Režimas:</source>
        <translation>Р&amp;ежим:</translation>
    </message>
    <message>
        <source>Visi mokiniai</source>
        <translation>Усі учні</translation>
    </message>
    <message>
        <source>&amp;Klasė:</source>
        <translation>К&amp;лас:</translation>
    </message>
    <message>
        <source>Klasė</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>&amp;1 Klasė</source>
        <translation>&amp;1 Клас</translation>
    </message>
    <message>
        <source>Sunkūs uždaviniai</source>
        <translation>Складні задачі</translation>
    </message>
    <message>
        <source>Sunkūs uždaviniai: diagrama</source>
        <translation>Складні задачі: діаграма</translation>
    </message>
    <message>
        <source>&amp;2 Sunkūs uždaviniai</source>
        <translation>&amp;2 Складні задачі</translation>
    </message>
    <message>
        <source>Klaidos</source>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>Klaidos: diagrama</source>
        <translation>Помилки: діаграма</translation>
    </message>
    <message>
        <source>Mokinių klaidos</source>
        <translation>Помилки учнів</translation>
    </message>
    <message>
        <source>&amp;3 Klaidos</source>
        <translation>&amp;3 Помилки</translation>
    </message>
    <message>
        <source>Pažymiai</source>
        <translation>Оцінки</translation>
    </message>
    <message>
        <source>Pažymiai: diagrama</source>
        <translation>Оцінки: діаграма</translation>
    </message>
    <message>
        <source>&amp;4 Pažymiai</source>
        <translation>&amp;4 Оцінки</translation>
    </message>
    <message>
        <source>M&amp;okinys:</source>
        <translation>&amp;Учень:</translation>
    </message>
    <message>
        <source>Mokinio testai</source>
        <translation>Тести учня</translation>
    </message>
    <message>
        <source>Rezultatai</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>Mokinio pažymiai</source>
        <translation>Оцінки учня</translation>
    </message>
    <message>
        <source>Mokinio pažymiai: diagrama</source>
        <translation>Оцінки учня: діаграма</translation>
    </message>
    <message>
        <source>&amp;5 Mokinys</source>
        <translation>&amp;5 Учень</translation>
    </message>
    <message>
        <source>Perskaityta eilučių: %1, testų: %2, failų: %3.</source>
        <extracomment>After journals were read: %1 rows, %2 tests, %3 files.</extracomment>
        <translation>Прочитано рядків: %1, тестів: %2, файлів: %3.</translation>
    </message>
    <message>
        <source>Jungiamasi prie duomenų bazės…</source>
        <extracomment>While the view connects to the school&apos;s database.</extracomment>
        <translation>Підключення до бази даних…</translation>
    </message>
    <message>
        <source>Duomenų bazė prijungta.</source>
        <extracomment>Above the pages when the school&apos;s database answers.</extracomment>
        <translation>Базу даних підключено.</translation>
    </message>
    <message>
        <source>Rezultatų dar nėra: atidarykite žurnalus (Ctrl+O).</source>
        <translation>Результатів ще немає: відкрийте журнали (Ctrl+O).</translation>
    </message>
    <message>
        <source>Šiam laikotarpiui ir klasei testų nėra.</source>
        <translation>За цей період у цьому класі тестів немає.</translation>
    </message>
    <message>
        <source>Testų: %1, mokinių: %2, reikia pagalbos: %3.</source>
        <extracomment>Above the pages: %1 tests, %2 pupils, %3 of them need help.</extracomment>
        <translation>Тестів: %1, учнів: %2, потрібна допомога: %3.</translation>
    </message>
    <message>
        <source>Klaidingų pirmų atsakymų dalis, %</source>
        <translation>Хибні перші відповіді, %</translation>
    </message>
    <message>
        <source>Klaidos pagal rūšį</source>
        <translation>Помилки за видами</translation>
    </message>
    <message>
        <source>Pažymių pasiskirstymas</source>
        <translation>Оцінки</translation>
    </message>
    <message>
        <source>Pažymys</source>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>Baigtas testas</source>
        <translation>Завершений тест</translation>
    </message>
    <message>
        <source>Pažymiai laike</source>
        <translation>Оцінки в часі</translation>
    </message>
    <message>
        <source>Testas nutrauktas: pažymio nėra.</source>
        <translation>Тест перервано: оцінки немає.</translation>
    </message>
    <message>
        <source>CSV lentelė (*.csv)</source>
        <translation>Таблиця CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nepavyko įrašyti %1: %2</source>
        <extracomment>A file that could not be written: %1 the file, %2 why.</extracomment>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>Klasė: %1</source>
        <extracomment>The report&apos;s lines: the class, the period, the date it was made.</extracomment>
        <translation>Клас: %1</translation>
    </message>
    <message>
        <source>Laikotarpis: %1</source>
        <translation>Період: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>klases-ataskaita-%1.pdf</source>
        <translation>class-report-%1.pdf</translation>
    </message>
    <message>
        <source>PDF dokumentas (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Pirma pažymėkite mokinius klasės lentelėje.</source>
        <translation>Спершу виберіть учнів у таблиці класу.</translation>
    </message>
    <message>
        <source>Nauja klasė</source>
        <translation>Новий клас</translation>
    </message>
    <message>
        <source>Klasės pavadinimas:</source>
        <translation>Назва класу:</translation>
    </message>
    <message>
        <source>Mokinių prisijungimo vardai:</source>
        <translation>Логіни учнів:</translation>
    </message>
    <message>
        <source>Sistemos grupė:</source>
        <translation>Група системи:</translation>
    </message>
    <message>
        <source>Grupės %1 narių nerasta.</source>
        <translation>Група %1 не має учасників.</translation>
    </message>
</context>
</TS>
