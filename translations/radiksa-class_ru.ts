<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="lt">
<context>
    <name>QObject</name>
    <message>
        <source>Atidaryti žurnalus</source>
        <translation>Открыть журналы</translation>
    </message>
    <message>
        <source>CSV žurnalai (*.csv);;Visi failai (*)</source>
        <translation>Журналы CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Radiksa: klasės rezultatai</source>
        <translation>Radiksa: результаты класса</translation>
    </message>
</context>
<context>
    <name>class</name>
    <message>
        <source>kabutė ne vietoje</source>
        <extracomment>Why a journal line was skipped.</extracomment>
        <translation>лишняя кавычка</translation>
    </message>
    <message>
        <source>netinkama stulpelio „%1“ reikšmė</source>
        <extracomment>Why a journal line was skipped: %1 is the column&apos;s heading.</extracomment>
        <translation>недопустимое значение в столбце «%1»</translation>
    </message>
    <message>
        <source>nutrūkusi paskutinė eilutė</source>
        <translation>оборванная последняя строка</translation>
    </message>
    <message>
        <source>%1 stulpeliai, o turi būti %2</source>
        <extracomment>Why a journal line was skipped: %1 columns found, %2 expected.</extracomment>
        <translation>столбцов: %1, а должно быть %2</translation>
    </message>
    <message>
        <source>Nepavyko perskaityti %1: %2</source>
        <extracomment>A journal that could not be read: %1 the file, %2 the cause.</extracomment>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1, eilutė %2 praleista: %3</source>
        <extracomment>A skipped journal line: %1 the file, %2 the line&apos;s number, %3 why.</extracomment>
        <translation>%1, строка %2 пропущена: %3</translation>
    </message>
    <message>
        <source>Mažosios raidės šešioliktainėje</source>
        <extracomment>A kind of mistake: its name in the table of mistakes.</extracomment>
        <translation>Строчные буквы в шестнадцатеричной</translation>
    </message>
    <message>
        <source>Šešioliktainis skaičius teisingas, bet raidės A–F parašytos mažosios (a–f).</source>
        <extracomment>The definition of a kind of mistake, in the window and the manual.</extracomment>
        <translation>Шестнадцатеричное число верное, но буквы A–F записаны строчными (a–f).</translation>
    </message>
    <message>
        <source>Skaitmenys atvirkščia tvarka</source>
        <translation>Цифры в обратном порядке</translation>
    </message>
    <message>
        <source>Teisingi skaitmenys atvirkščia tvarka: liekanos perskaitytos iš viršaus į apačią.</source>
        <translation>Верные цифры в обратном порядке: остатки прочитаны сверху вниз.</translation>
    </message>
    <message>
        <source>Skaičius nukopijuotas</source>
        <translation>Число переписано без изменений</translation>
    </message>
    <message>
        <source>2 teste: atsakyme tas pats skaičius, koks duotas, nepaverstas į dešimtainę.</source>
        <translation>В тесте 2: в ответе данное число, не переведённое в десятичную систему.</translation>
    </message>
    <message>
        <source>Sudėta be perkėlimų</source>
        <translation>Сложено без переносов</translation>
    </message>
    <message>
        <source>3 teste, sudėtis: kiekvienas skaitmuo sudėtas be perkėlimo į kitą (bitų XOR).</source>
        <translation>В тесте 3, сложение: каждая цифра сложена без переноса в следующий разряд (побитовое XOR).</translation>
    </message>
    <message>
        <source>Sudėta vietoj daugybos</source>
        <translation>Сложено вместо умножения</translation>
    </message>
    <message>
        <source>3 teste, daugyba: atsakymas yra skaičių suma, ne sandauga.</source>
        <translation>В тесте 3, умножение: в ответе сумма чисел, а не их произведение.</translation>
    </message>
    <message>
        <source>Skaitmuo, kurio sistemoje nėra</source>
        <translation>Цифра не из этой системы</translation>
    </message>
    <message>
        <source>Atsakyme yra ženklas, kuris nėra tos sistemos skaitmuo (pvz., 2 dvejetainėje, mažoji raidė, kuri dar ir neteisinga, ar tarpas).</source>
        <translation>В ответе есть знак, который не является цифрой этой системы (например, 2 в двоичной, строчная буква, к тому же неверная, или пробел).</translation>
    </message>
    <message>
        <source>Pirmasis skaitmuo ar nulis</source>
        <translation>Старшая цифра или нуль</translation>
    </message>
    <message>
        <source>Priekyje vienu skaitmeniu per daug ar per mažai, arba nereikalingi nuliai priekyje.</source>
        <translation>Впереди на одну цифру больше или меньше, или лишние нули впереди.</translation>
    </message>
    <message>
        <source>Vienas skaitmuo neteisingas</source>
        <translation>Одна цифра неверна</translation>
    </message>
    <message>
        <source>Tiek pat skaitmenų, ir tik vienas iš jų kitoks.</source>
        <translation>Столько же цифр, и только одна из них другая.</translation>
    </message>
    <message>
        <source>Kita</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Bet kuri kita klaida, taip pat tuščias atsakymas.</source>
        <translation>Любая другая ошибка, в том числе пустой ответ.</translation>
    </message>
    <message>
        <source>Mokomės</source>
        <extracomment>The learning mode, as the pupil&apos;s mode selector names it.</extracomment>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>Kontrolinis</source>
        <extracomment>The control mode, as the pupil&apos;s mode selector names it.</extracomment>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>Pagalbos reikia, jei paskutinis kurio nors testo pažymys yra %1 ar žemesnis arba %2 paskutiniai testai nutraukti.</source>
        <extracomment>The rule that marks a pupil who needs help, shown above the class&apos;s table and in the manual: %1 is the grade (4), %2 the number of tests (2).</extracomment>
        <translation>Ученику нужна помощь, если последняя оценка за какой-либо тест %1 или ниже или если %2 последних теста прерваны.</translation>
    </message>
    <message>
        <source>%1 testas</source>
        <extracomment>A test&apos;s name: 1, 2 or 3, as its start button names it.</extracomment>
        <translation>Тест %1</translation>
    </message>
    <message>
        <source>dvejetainė sudėtis</source>
        <extracomment>A position of test 3, as the pupil sees it.</extracomment>
        <translation>двоичное сложение</translation>
    </message>
    <message>
        <source>dvejetainė daugyba</source>
        <extracomment>A position of test 3, as the pupil sees it.</extracomment>
        <translation>двоичное умножение</translation>
    </message>
    <message>
        <source>Mokinys</source>
        <extracomment>A column of the class&apos;s table: the pupil&apos;s full name.</extracomment>
        <translation>Ученик</translation>
    </message>
    <message>
        <source>Prisijungimas</source>
        <extracomment>A column of the class&apos;s table: the pupil&apos;s login.</extracomment>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Reikia pagalbos</source>
        <extracomment>A column of the class&apos;s table: the mark of a pupil who needs help.</extracomment>
        <translation>Нужна помощь</translation>
    </message>
    <message>
        <source>Baigta %1 t.</source>
        <extracomment>A column of the class&apos;s table: tests of a kind (1, 2, 3) finished in the period.</extracomment>
        <translation>Завершено, тест %1</translation>
    </message>
    <message>
        <source>Pask. pažymys %1 t.</source>
        <extracomment>A column of the class&apos;s table: the last grade of the tests of a kind.</extracomment>
        <translation>Последняя оценка, тест %1</translation>
    </message>
    <message>
        <source>Vidurkis %1 t.</source>
        <extracomment>A column of the class&apos;s table: the mean grade of the tests of a kind.</extracomment>
        <translation>Среднее, тест %1</translation>
    </message>
    <message>
        <source>Nutraukta</source>
        <extracomment>A column of the class&apos;s table: tests left unfinished.</extracomment>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Kartojimai</source>
        <extracomment>A column of the class&apos;s table: problems repeated (&quot;Kartoti&quot;).</extracomment>
        <translation>Повторы</translation>
    </message>
    <message>
        <source>Paskutinį kartą</source>
        <extracomment>A column of the class&apos;s table: when the pupil&apos;s last test ended.</extracomment>
        <translation>Последний раз</translation>
    </message>
    <message>
        <source>Taip</source>
        <extracomment>The mark of a pupil who needs help, in the class&apos;s table.</extracomment>
        <translation>Да</translation>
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
        <translation>Что</translation>
    </message>
    <message>
        <source>Pateikta</source>
        <extracomment>A column of the hard problems: how many times it was answered first.</extracomment>
        <translation>Предложено</translation>
    </message>
    <message>
        <source>Klaidingai iš pirmo karto</source>
        <extracomment>A column of the hard problems: how many first answers were wrong.</extracomment>
        <translation>Неверно с первого раза</translation>
    </message>
    <message>
        <source>Klaidų dalis, %</source>
        <extracomment>A column of the hard problems: the share of wrong first answers, in per cent.</extracomment>
        <translation>Ошибок, %</translation>
    </message>
    <message>
        <source>Kartojimų vidurkis</source>
        <extracomment>A column of the hard problems: repetitions per presentation.</extracomment>
        <translation>Повторов в среднем</translation>
    </message>
    <message>
        <source>%1, %2 t. %3 užd.: %4 → %5 (turi būti %6)</source>
        <extracomment>An example of a kind of mistake: %1 the login, %2 the test, %3 the position, %4 the problem, %5 the pupil&apos;s answer, %6 the right one.</extracomment>
        <translation>%1, тест %2, задача %3: %4 → %5 (должно быть %6)</translation>
    </message>
    <message>
        <source>Klaidos rūšis</source>
        <extracomment>A column of the mistakes: the kind of mistake.</extracomment>
        <translation>Вид ошибки</translation>
    </message>
    <message>
        <source>Kiek</source>
        <extracomment>A column of the mistakes: how many wrong answers are of the kind.</extracomment>
        <translation>Сколько</translation>
    </message>
    <message>
        <source>Pavyzdys</source>
        <extracomment>A column of the mistakes: an example of the kind.</extracomment>
        <translation>Пример</translation>
    </message>
    <message>
        <source>Kitas pavyzdys</source>
        <extracomment>A column of the mistakes: another example of the kind.</extracomment>
        <translation>Другой пример</translation>
    </message>
    <message>
        <source>Kas tai</source>
        <extracomment>A column of the mistakes: what the kind of mistake is.</extracomment>
        <translation>Что это</translation>
    </message>
    <message>
        <source>Pažymys</source>
        <extracomment>A column of the grades&apos; table: the grade, 1-10.</extracomment>
        <translation>Оценка</translation>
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
        <translation>Завершён</translation>
    </message>
    <message>
        <source>baigtas</source>
        <translation>завершён</translation>
    </message>
    <message>
        <source>nutrauktas</source>
        <translation>прерван</translation>
    </message>
    <message>
        <source>Duomenų bazė prašo slaptažodžio.</source>
        <extracomment>The school&apos;s database asks for the teacher&apos;s password.</extracomment>
        <translation>База данных запрашивает пароль.</translation>
    </message>
    <message>
        <source>Neteisingas slaptažodis arba prisijungimo vardas (%1).</source>
        <extracomment>The teacher&apos;s password was refused; %1 the server&apos;s words.</extracomment>
        <translation>Неверный пароль или логин (%1).</translation>
    </message>
    <message>
        <source>Šis prisijungimo vardas negali skaityti rezultatų: jis nėra radiksa_teacher narys. Prisijunkite mokytojo vardu.</source>
        <extracomment>The login is a pupil&apos;s (or any other that is not a teacher&apos;s).</extracomment>
        <translation>Этот логин не может читать результаты: он не входит в radiksa_teacher. Войдите как учитель.</translation>
    </message>
    <message>
        <source>Duomenų bazės serveris nepasiekiamas (%1). Bandoma vėl…</source>
        <extracomment>The school&apos;s database cannot be reached; %1 why. The program tries again.</extracomment>
        <translation>Сервер базы данных недоступен (%1). Повторная попытка…</translation>
    </message>
    <message>
        <source>Duomenų bazėje nėra tinkamos Radiksos schemos (%1).</source>
        <extracomment>The database has no Radiksa schema the program can read; %1 the details.</extracomment>
        <translation>В базе данных нет схемы Radiksa, которую может читать эта программа (%1).</translation>
    </message>
    <message>
        <source>Serveris atsisakė: %1</source>
        <extracomment>The server refused what the program asked; %1 its words.</extracomment>
        <translation>Сервер отказал: %1</translation>
    </message>
</context>
<context>
    <name>classapp</name>
    <message>
        <source>radiksa-class: --database be prisijungimo eilutės
</source>
        <extracomment>A mistake on the command line: --database without its connection string.</extracomment>
        <translation>radiksa-class: --database без строки подключения
</translation>
    </message>
    <message>
        <source>radiksa-class: nežinoma parinktis „%1“
</source>
        <extracomment>A mistake on the command line: %1 the option.</extracomment>
        <translation>radiksa-class: неизвестный параметр «%1»
</translation>
    </message>
    <message>
        <source>Naudojimas: radiksa-class [--database PRISIJUNGIMAS] [--language KALBA] [FAILAS.csv…]
</source>
        <extracomment>The teacher&apos;s program&apos;s usage line; FILE is a journal.</extracomment>
        <translation>Использование: radiksa-class [--database ПОДКЛЮЧЕНИЕ] [--language ЯЗЫК] [ФАЙЛ.csv…]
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
        <translation>Результаты класса из журналов Radiksa (CSV) или из базы данных школы: как идут дела у учеников,
какие задачи трудны, какие ошибки они делают.

  ФАЙЛ.csv…           открыть эти журналы
  --database ПОДКЛЮЧЕНИЕ
                      база данных школы (строка libpq), читается под логином учителя
  --language ЯЗЫК     язык окна: %1
  --help              этот текст
  --version           версия программы

Настройки: radiksa/radiksa-class.conf (ключи database, language). Подробнее: man radiksa-class
</translation>
    </message>
    <message>
        <source>radiksa-class: tokios kalbos nėra: „%1“ (yra %2)
</source>
        <extracomment>A mistake on the command line: %1 the language asked for, %2 the codes of those it has.</extracomment>
        <translation>radiksa-class: такого языка нет: «%1» (есть %2)
</translation>
    </message>
</context>
<context>
    <name>classwindow::ClassWindow</name>
    <message>
        <source>Radiksa: klasės rezultatai</source>
        <translation>Radiksa: результаты класса</translation>
    </message>
    <message>
        <source>Pr&amp;anešimai:</source>
        <translation>Сооб&amp;щения:</translation>
    </message>
    <message>
        <source>Pranešimai</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>&amp;Failas</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Atidaryti žurnalus…</source>
        <translation>&amp;Открыть журналы…</translation>
    </message>
    <message>
        <source>&amp;Eksportuoti lentelę (CSV)…</source>
        <translation>&amp;Экспорт таблицы (CSV)…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Išsaugoti ataskaitą &amp;PDF…</source>
        <translation>Сохранить отчёт в &amp;PDF…</translation>
    </message>
    <message>
        <source>&amp;Spausdinti ataskaitą…</source>
        <translation>&amp;Печать отчёта…</translation>
    </message>
    <message>
        <source>&amp;Baigti</source>
        <translation>&amp;Завершить</translation>
    </message>
    <message>
        <source>Kla&amp;sės</source>
        <translation>&amp;Классы</translation>
    </message>
    <message>
        <source>Nauja klasė iš &amp;pažymėtų mokinių…</source>
        <translation>Новый класс из &amp;выбранных учеников…</translation>
    </message>
    <message>
        <source>Nauja klasė iš &amp;sąrašo…</source>
        <translation>Новый класс из &amp;списка…</translation>
    </message>
    <message>
        <source>Nauja klasė iš sistemos &amp;grupės…</source>
        <translation>Новый класс из &amp;группы системы…</translation>
    </message>
    <message>
        <source>Ši pamoka</source>
        <translation>Этот урок</translation>
    </message>
    <message>
        <source>Šiandien</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Ši savaitė</source>
        <translation>Эта неделя</translation>
    </message>
    <message>
        <source>Šis mėnuo</source>
        <translation>Этот месяц</translation>
    </message>
    <message>
        <source>Nuo–iki</source>
        <translation>С–по</translation>
    </message>
    <message>
        <source>Visi</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>&amp;Laikotarpis:</source>
        <translation>Пер&amp;иод:</translation>
    </message>
    <message>
        <source>Pamokos pradžia</source>
        <translation>Начало урока</translation>
    </message>
    <message>
        <source>Pa&amp;moka nuo:</source>
        <translation>Ур&amp;ок с:</translation>
    </message>
    <message>
        <source>Laikotarpio pradžia</source>
        <translation>Первый день</translation>
    </message>
    <message>
        <source>Laikotarpio pabaiga</source>
        <translation>Последний день</translation>
    </message>
    <message>
        <source>&amp;Nuo:</source>
        <translation>&amp;С:</translation>
    </message>
    <message>
        <source>Ik&amp;i:</source>
        <translation>&amp;По:</translation>
    </message>
    <message>
        <source>&amp;Testas:</source>
        <translation>&amp;Тест:</translation>
    </message>
    <message>
        <source>Abu</source>
        <translation>Оба</translation>
    </message>
    <message>
        <source>Mokomės</source>
        <translation>Обучение</translation>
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
        <translation>Все ученики</translation>
    </message>
    <message>
        <source>&amp;Klasė:</source>
        <translation>К&amp;ласс:</translation>
    </message>
    <message>
        <source>Klasė</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>&amp;1 Klasė</source>
        <translation>&amp;1 Класс</translation>
    </message>
    <message>
        <source>Sunkūs uždaviniai</source>
        <translation>Трудные задачи</translation>
    </message>
    <message>
        <source>Sunkūs uždaviniai: diagrama</source>
        <translation>Трудные задачи: диаграмма</translation>
    </message>
    <message>
        <source>&amp;2 Sunkūs uždaviniai</source>
        <translation>&amp;2 Трудные задачи</translation>
    </message>
    <message>
        <source>Klaidos</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Klaidos: diagrama</source>
        <translation>Ошибки: диаграмма</translation>
    </message>
    <message>
        <source>Mokinių klaidos</source>
        <translation>Ошибки учеников</translation>
    </message>
    <message>
        <source>&amp;3 Klaidos</source>
        <translation>&amp;3 Ошибки</translation>
    </message>
    <message>
        <source>Pažymiai</source>
        <translation>Оценки</translation>
    </message>
    <message>
        <source>Pažymiai: diagrama</source>
        <translation>Оценки: диаграмма</translation>
    </message>
    <message>
        <source>&amp;4 Pažymiai</source>
        <translation>&amp;4 Оценки</translation>
    </message>
    <message>
        <source>M&amp;okinys:</source>
        <translation>&amp;Ученик:</translation>
    </message>
    <message>
        <source>Mokinio testai</source>
        <translation>Тесты ученика</translation>
    </message>
    <message>
        <source>Rezultatai</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Mokinio pažymiai</source>
        <translation>Оценки ученика</translation>
    </message>
    <message>
        <source>Mokinio pažymiai: diagrama</source>
        <translation>Оценки ученика: диаграмма</translation>
    </message>
    <message>
        <source>&amp;5 Mokinys</source>
        <translation>&amp;5 Ученик</translation>
    </message>
    <message>
        <source>Perskaityta eilučių: %1, testų: %2, failų: %3.</source>
        <extracomment>After journals were read: %1 rows, %2 tests, %3 files.</extracomment>
        <translation>Прочитано строк: %1, тестов: %2, файлов: %3.</translation>
    </message>
    <message>
        <source>Jungiamasi prie duomenų bazės…</source>
        <extracomment>While the view connects to the school&apos;s database.</extracomment>
        <translation>Подключение к базе данных…</translation>
    </message>
    <message>
        <source>Duomenų bazė prijungta.</source>
        <extracomment>Above the pages when the school&apos;s database answers.</extracomment>
        <translation>База данных подключена.</translation>
    </message>
    <message>
        <source>Rezultatų dar nėra: atidarykite žurnalus (Ctrl+O).</source>
        <translation>Результатов пока нет: откройте журналы (Ctrl+O).</translation>
    </message>
    <message>
        <source>Šiam laikotarpiui ir klasei testų nėra.</source>
        <translation>За этот период в этом классе тестов нет.</translation>
    </message>
    <message>
        <source>Testų: %1, mokinių: %2, reikia pagalbos: %3.</source>
        <extracomment>Above the pages: %1 tests, %2 pupils, %3 of them need help.</extracomment>
        <translation>Тестов: %1, учеников: %2, нужна помощь: %3.</translation>
    </message>
    <message>
        <source>Klaidingų pirmų atsakymų dalis, %</source>
        <translation>Неверные первые ответы, %</translation>
    </message>
    <message>
        <source>Klaidos pagal rūšį</source>
        <translation>Ошибки по видам</translation>
    </message>
    <message>
        <source>Pažymių pasiskirstymas</source>
        <translation>Оценки</translation>
    </message>
    <message>
        <source>Pažymys</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Baigtas testas</source>
        <translation>Завершённый тест</translation>
    </message>
    <message>
        <source>Pažymiai laike</source>
        <translation>Оценки во времени</translation>
    </message>
    <message>
        <source>Testas nutrauktas: pažymio nėra.</source>
        <translation>Тест прерван: оценки нет.</translation>
    </message>
    <message>
        <source>CSV lentelė (*.csv)</source>
        <translation>Таблица CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nepavyko įrašyti %1: %2</source>
        <extracomment>A file that could not be written: %1 the file, %2 why.</extracomment>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Klasė: %1</source>
        <extracomment>The report&apos;s lines: the class, the period, the date it was made.</extracomment>
        <translation>Класс: %1</translation>
    </message>
    <message>
        <source>Laikotarpis: %1</source>
        <translation>Период: %1</translation>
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
        <translation>Сначала выберите учеников в таблице класса.</translation>
    </message>
    <message>
        <source>Nauja klasė</source>
        <translation>Новый класс</translation>
    </message>
    <message>
        <source>Klasės pavadinimas:</source>
        <translation>Название класса:</translation>
    </message>
    <message>
        <source>Mokinių prisijungimo vardai:</source>
        <translation>Логины учеников:</translation>
    </message>
    <message>
        <source>Sistemos grupė:</source>
        <translation>Группа системы:</translation>
    </message>
    <message>
        <source>Grupės %1 narių nerasta.</source>
        <translation>В группе %1 нет участников.</translation>
    </message>
</context>
</TS>
