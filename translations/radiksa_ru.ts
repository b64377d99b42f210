<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="lt">
<context>
    <name>CommandLine</name>
    <message>
        <source>FAILAS</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>failo vardo</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <source>kiekvieno testo, ir nebaigto, uždavinius įrašyti
į žurnalą FAILAS (CSV); „~/“ pradžioje – namų
aplankas, „%u“ – naudotojo vardas.</source>
        <translation>дописывать задачи каждого теста, и незаконченного,
в журнал ФАЙЛ (CSV); «~/» в начале — домашний
каталог, «%u» — имя пользователя.</translation>
    </message>
    <message>
        <source>JUNGTIS</source>
        <translation>ПОДКЛЮЧЕНИЕ</translation>
    </message>
    <message>
        <source>jungties eilutės</source>
        <translation>строку подключения</translation>
    </message>
    <message>
        <source>kiekvieno testo rezultatus nusiųsti į mokyklos
PostgreSQL duomenų bazę; JUNGTIS – libpq jungties
eilutė, pvz. „service=radiksa“ arba
„postgresql://radiksa@db.mokykla.lan/radiksa“.</source>
        <translation>отправлять результаты каждого теста в базу данных
PostgreSQL школы; ПОДКЛЮЧЕНИЕ — строка подключения
libpq, например «service=radiksa» или
«postgresql://radiksa@db.mokykla.lan/radiksa».</translation>
    </message>
    <message>
        <source>KALBA</source>
        <translation>ЯЗЫК</translation>
    </message>
    <message>
        <source>kalbos kodo</source>
        <translation>код языка</translation>
    </message>
    <message>
        <source>išvardyti laukiančius rezultatus su paskutine klaida</source>
        <translation>перечислить ожидающие результаты с последней ошибкой</translation>
    </message>
    <message>
        <source>parodyti šį aprašą ir baigti</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>parodyti programos versiją bei licenciją ir baigti</source>
        <translation>показать версию и лицензию программы и выйти</translation>
    </message>
    <message>
        <source>Naudojimas: radiksa</source>
        <translation>Использование: radiksa</translation>
    </message>
    <message>
        <source>[Qt parinktys]</source>
        <translation>[параметры Qt]</translation>
    </message>
    <message>
        <source>Radiksa – pozicinių skaičiavimo sistemų treniruoklis mokiniams.</source>
        <translation>Radiksa — тренажёр по позиционным системам счисления для школьников.</translation>
    </message>
    <message>
        <source>Parinktys:</source>
        <translation>Параметры:</translation>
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
        <translation>Журнал, базу данных и язык можно задать и ключами «journal», «database»
и «language» в файле ~/.config/radiksa/radiksa.conf или
/etc/xdg/radiksa/radiksa.conf; то, что задаёт файл школы
/etc/xdg/radiksa/radiksa.conf, не изменят ни файл пользователя, ни командная
строка.

Принимаются и стандартные параметры Qt, например -platform offscreen,
-style Fusion, -reverse (все перечислены на странице руководства).

Подробнее: man radiksa
</translation>
    </message>
    <message>
        <source>Licencija GPLv3+: GNU GPL 3 arba vėlesnė versija &lt;https://gnu.org/licenses/gpl.html&gt;.
Tai laisva programa: ją galima keisti ir platinti.
Jokia garantija neteikiama, kiek tai leidžia įstatymai.
</source>
        <translation>Лицензия GPLv3+: GNU GPL версии 3 или более поздней &lt;https://gnu.org/licenses/gpl.html&gt;.
Это свободная программа: её можно изменять и распространять.
Нет НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.
</translation>
    </message>
    <message>
        <source>nežinomas argumentas „%1“</source>
        <translation>неизвестный аргумент «%1»</translation>
    </message>
    <message>
        <source>parinktis %1 reikšmės neturi</source>
        <translation>параметр %1 не принимает значения</translation>
    </message>
    <message>
        <source>parinkčiai %1 reikia %2</source>
        <translation>для параметра %1 нужно указать %2</translation>
    </message>
    <message>
        <source>parinkčiai %1 reikia reikšmės</source>
        <translation>для параметра %1 нужно указать значение</translation>
    </message>
    <message>
        <source>nežinoma parinktis „%1“</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>nežinoma kalba „%1“; galimos: %2</source>
        <translation>неизвестный язык «%1»; доступные языки: %2</translation>
    </message>
    <message>
        <source>nusiųsti laukiančius rezultatus ir baigti; išeities
kodas 0, kai nieko nebelaukia, 1 – kai dar laukia,
3 – kai yra atidėtų testų</source>
        <translation>отправить ожидающие результаты и выйти; код
выхода 0, если ничего не ждёт, 1 — если тесты ещё
ждут, 3 — если есть отложенные тесты</translation>
    </message>
    <message>
        <source>atidėtus testus grąžinti į siunčiamų aplanką</source>
        <translation>вернуть отложенные тесты в папку исходящих</translation>
    </message>
    <message>
        <source>patikrinti ryšį su duomenų baze, TLS, naudotoją,
schemos versiją ir teisę siųsti; išeities kodas 0,
tik jei testą dabar galima nusiųsti</source>
        <translation>проверить подключение к базе данных, TLS, логин,
версию схемы и право отправлять; код выхода 0,
только если тест можно отправить сейчас</translation>
    </message>
    <message>
        <source>parinkčių %1 ir %2 negalima naudoti kartu</source>
        <translation>параметры %1 и %2 нельзя использовать вместе</translation>
    </message>
    <message>
        <source>lango kalba: %1; be jos – pirmoji
darbalaukio kalba, kurią programa moka,
o jei tokios nėra – lietuvių</source>
        <translation>язык окна: %1;
без него — первый из языков рабочего стола,
который программа знает, а если такого нет —
литовский</translation>
    </message>
    <message>
        <source>Daugiau informacijos: „radiksa --help“.</source>
        <translation>Подробнее: «radiksa --help».</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Tikrinti</source>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <source>&amp;Kartoti</source>
        <translation>По&amp;вторить</translation>
    </message>
    <message>
        <source>Po 4 pakartojimų pažynys mažinamas vienu balu, po 7 - 2 balais</source>
        <translation>За 4 и более повторов оценка снижается на 1 балл, за 7 и более — на 3, за 10 и более — на 6</translation>
    </message>
    <message>
        <source>&amp;Spręsiu kitą</source>
        <translation>&amp;Другая задача</translation>
    </message>
    <message>
        <source>&amp;Baigti</source>
        <translation>&amp;Завершить</translation>
    </message>
    <message>
        <source>Rėžimas</source>
        <translation>Режим</translation>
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
        <source>Sprendžiamas uždavinys</source>
        <translation>Текущая задача</translation>
    </message>
    <message>
        <source>Teisingas atsakymas</source>
        <translation>Правильный ответ</translation>
    </message>
    <message>
        <source>Atsakymas</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Rezultatai</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Pagrindo laipsnių lentelė</source>
        <translation>Степени основания</translation>
    </message>
    <message>
        <source>Kopijuoti</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Spausdinti…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Išsaugoti PDF…</source>
        <translation>Сохранить в PDF…</translation>
    </message>
    <message>
        <source>Rezultatus galima nukopijuoti, atspausdinti ar išsaugoti PDF faile: spustelėkite dešiniuoju pelės klavišu arba paspauskite Shift+F10.</source>
        <translation>Результаты можно скопировать, распечатать или сохранить в PDF: щёлкните правой кнопкой мыши или нажмите Shift+F10.</translation>
    </message>
    <message>
        <source>Nepavyko išsaugoti PDF failo „%1“: %2.</source>
        <translation>Не удалось сохранить файл PDF «%1»: %2.</translation>
    </message>
    <message>
        <source>Spausdinti negalima: %1. Rezultatus vis tiek galima išsaugoti PDF faile arba nukopijuoti.</source>
        <extracomment>A message box. %1 is why the printing module could not be loaded, as the toolkit says it.</extracomment>
        <translation>Печать недоступна: %1. Результаты всё равно можно сохранить в файл PDF или скопировать.</translation>
    </message>
    <message>
        <source>Jūsų testo rezultatų nepavyko nei išsaugoti šiame kompiuteryje, nei nusiųsti mokytojui, todėl mokytojas jų negaus. Pasakykite apie tai mokytojui.</source>
        <extracomment>A message box as the window closes: a test&apos;s results could not be written on this computer&apos;s disk (it is full, say) nor sent to the school&apos;s database, and are lost.</extracomment>
        <translation>Результаты вашего теста не удалось ни сохранить на этом компьютере, ни отправить учителю, поэтому учитель их не получит. Сообщите об этом учителю.</translation>
    </message>
</context>
<context>
    <name>aids</name>
    <message>
        <source>0  dvejetainėje    0<byte value="xd"/>1  dvejetainėje    1<byte value="xd"/>2  dvejetainėje   10<byte value="xd"/>3  dvejetainėje   11<byte value="xd"/>4  dvejetainėje  100<byte value="xd"/>5  dvejetainėje  101<byte value="xd"/>6  dvejetainėje  110<byte value="xd"/>7  dvejetainėje  111<byte value="xd"/>8  dvejetainėje 1000<byte value="xd"/>9  dvejetainėje 1001<byte value="xd"/>10 dvejetainėje 1010<byte value="xd"/>11 dvejetainėje 1011<byte value="xd"/>12 dvejetainėje 1100<byte value="xd"/>13 dvejetainėje 1101<byte value="xd"/>14 dvejetainėje 1110<byte value="xd"/>15 dvejetainėje 1111</source>
        <extracomment>The binary numerals 0-15, one a line, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>0  в двоичной    0<byte value="xd"/>1  в двоичной    1<byte value="xd"/>2  в двоичной   10<byte value="xd"/>3  в двоичной   11<byte value="xd"/>4  в двоичной  100<byte value="xd"/>5  в двоичной  101<byte value="xd"/>6  в двоичной  110<byte value="xd"/>7  в двоичной  111<byte value="xd"/>8  в двоичной 1000<byte value="xd"/>9  в двоичной 1001<byte value="xd"/>10 в двоичной 1010<byte value="xd"/>11 в двоичной 1011<byte value="xd"/>12 в двоичной 1100<byte value="xd"/>13 в двоичной 1101<byte value="xd"/>14 в двоичной 1110<byte value="xd"/>15 в двоичной 1111</translation>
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
        <translation>не удалось загрузить клиентскую библиотеку PostgreSQL: %1</translation>
    </message>
    <message>
        <source>nepavyko prisijungti prie duomenų bazės: %1</source>
        <extracomment>No connection to the school&apos;s database, or it broke: libpq&apos;s words, in English.</extracomment>
        <translation>не удалось подключиться к базе данных: %1</translation>
    </message>
    <message>
        <source>duomenų bazės serveris neatsakė per %1 s</source>
        <extracomment>The school&apos;s database server did not answer within %1 seconds.</extracomment>
        <translation>сервер базы данных не ответил за %1 с</translation>
    </message>
    <message>
        <source>siuntimas nutrauktas: programa baigia darbą</source>
        <translation>отправка прервана: программа завершает работу</translation>
    </message>
    <message>
        <source>rezultatus siunčia kita šio naudotojo programa</source>
        <translation>результаты отправляет другая программа этого пользователя</translation>
    </message>
    <message>
        <source>duomenų bazėje nėra Radiksos schemos (radiksa.schema_version): administratorius turi joje paleisti schema.sql</source>
        <translation>в базе данных нет схемы Radiksa (radiksa.schema_version): администратор должен выполнить в ней schema.sql</translation>
    </message>
    <message>
        <source>duomenų bazės lentelėje radiksa.schema_version turi būti viena eilutė</source>
        <translation>в таблице radiksa.schema_version базы данных должна быть одна строка</translation>
    </message>
    <message>
        <source>duomenų bazės Radiksos schema yra %1 versijos, senesnė nei šios programos (%2): administratorius turi paleisti šios Radiksos schema.sql</source>
        <extracomment>%1 the database&apos;s schema version, %2 the one this program writes to.</extracomment>
        <translation>схема Radiksa в базе данных версии %1, старше, чем у этой программы (%2): администратор должен выполнить schema.sql этой версии Radiksa</translation>
    </message>
    <message>
        <source>duomenų bazės Radiksos schema yra %1 versijos, naujesnė nei šios programos (%2): reikia atnaujinti Radiksą</source>
        <extracomment>%1 the database&apos;s schema version, %2 the one this program writes to.</extracomment>
        <translation>схема Radiksa в базе данных версии %1, новее, чем у этой программы (%2): нужно обновить Radiksa</translation>
    </message>
    <message>
        <source>duomenų bazė atsisakė: %1</source>
        <extracomment>The server refused a statement: its own words, in English.</extracomment>
        <translation>база данных отказала: %1</translation>
    </message>
    <message>
        <source>duomenų bazė atmetė: %1</source>
        <extracomment>The server refused one test for its values and it was set aside: the server&apos;s words.</extracomment>
        <translation>база данных отвергла тест: %1</translation>
    </message>
    <message>
        <source>duomenų bazė atšaukė siuntimą</source>
        <translation>база данных отменила отправку</translation>
    </message>
    <message>
        <source>nežinomas namų aplankas</source>
        <extracomment>No outbox can be made: neither $XDG_STATE_HOME nor $HOME is set.</extracomment>
        <translation>домашняя папка неизвестна</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <extracomment>A file step failed: the file&apos;s path, then the system&apos;s description of the error.</extracomment>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>nepavyko pašalinti nusiųstų testų: %1</source>
        <extracomment>The tests reached the database but their files could not be removed: the file&apos;s fault.</extracomment>
        <translation>не удалось удалить отправленные тесты: %1</translation>
    </message>
    <message>
        <source>sugadintas failas: %1</source>
        <extracomment>A file in the outbox that holds no readable test: what is wrong with it.</extracomment>
        <translation>повреждённый файл: %1</translation>
    </message>
    <message>
        <source>laukia testų, įrašytų naujesnės Radiksos versijos: juos nusiųs tik ji</source>
        <translation>ждут тесты, записанные более новой версией Radiksa: отправит их только она</translation>
    </message>
    <message>
        <source>failo vardas nesutampa su testo identifikatoriumi</source>
        <translation>имя файла не совпадает с идентификатором теста</translation>
    </message>
    <message>
        <source>failas nebaigtas</source>
        <extracomment>Why a file in the outbox holds no test: it ends before its last line.</extracomment>
        <translation>файл неполный</translation>
    </message>
    <message>
        <source>tai ne laukiančio testo failas</source>
        <translation>это не файл ожидающего теста</translation>
    </message>
    <message>
        <source>failo formato versija %1, o ši programa skaito %2</source>
        <extracomment>A file in the outbox of a later format: %1 its version, %2 the one this program writes.</extracomment>
        <translation>формат файла версии %1, а эта программа читает %2</translation>
    </message>
    <message>
        <source>netinkama reikšmė eilutėje %1</source>
        <translation>недопустимое значение в строке %1</translation>
    </message>
    <message>
        <source>netinkama uždavinio eilutė %1</source>
        <extracomment>A problem&apos;s line of a file in the outbox is not one: %1 the line&apos;s number.</extracomment>
        <translation>недопустимая строка задачи %1</translation>
    </message>
    <message>
        <source>netinkama eilutė %1</source>
        <translation>недопустимая строка %1</translation>
    </message>
    <message>
        <source>nėra lauko „%1“</source>
        <translation>нет поля «%1»</translation>
    </message>
    <message>
        <source>netinkamas lauko „%1“ turinys</source>
        <extracomment>A field of a file in the outbox holds no value of its kind: %1 the field&apos;s name.</extracomment>
        <translation>в поле «%1» недопустимое значение</translation>
    </message>
    <message>
        <source>nežinomas laukas</source>
        <translation>неизвестное поле</translation>
    </message>
    <message>
        <source>nusiųsta testų: %1</source>
        <extracomment>What a try to send results did: %1 the number of tests the school&apos;s database now has.</extracomment>
        <translation>отправлено тестов: %1</translation>
    </message>
    <message>
        <source>rezultatų nepavyko nusiųsti: %1</source>
        <extracomment>A try to send results failed: %1 why.</extracomment>
        <translation>не удалось отправить результаты: %1</translation>
    </message>
    <message>
        <source>atidėta atmestų testų: %1</source>
        <extracomment>Follows the line on a try to send results: %1 tests the database refused, set aside.</extracomment>
        <translation>отложено тестов: %1</translation>
    </message>
    <message>
        <source>dar laukia: %1</source>
        <extracomment>Follows the line on a try to send results: %1 tests that still wait.</extracomment>
        <translation>ещё ждут: %1</translation>
    </message>
    <message>
        <source>testo rezultatų nepavyko įrašyti į siunčiamų aplanką: %1; jie laikomi atmintyje ir bus siunčiami</source>
        <extracomment>Standard error: %1 why the test&apos;s file could not be written.</extracomment>
        <translation>не удалось записать результаты теста в папку исходящих: %1; они хранятся в памяти и будут отправлены</translation>
    </message>
    <message>
        <source>Atidėta testų: %1 (%2); grąžinti: radiksa --retry-rejected</source>
        <extracomment>--pending: %1 the number of tests set aside, %2 their folder.</extracomment>
        <translation>Отложено тестов: %1 (%2); вернуть: radiksa --retry-rejected</translation>
    </message>
    <message>
        <source>Nieko nelaukia.</source>
        <extracomment>--send and --pending: the outbox is empty.</extracomment>
        <translation>Ничего не ждёт.</translation>
    </message>
    <message>
        <source>duomenų bazė nenustatyta (raktas „database“ arba --database), o laukia testų: %1</source>
        <extracomment>--send: %1 tests wait, and no database is set.</extracomment>
        <translation>база данных не задана (ключ «database» или --database), а тестов в ожидании: %1</translation>
    </message>
    <message>
        <source>Laukia testų: %1 (%2)</source>
        <extracomment>--pending: %1 the number of tests waiting, %2 their folder.</extracomment>
        <translation>Тестов в ожидании: %1 (%2)</translation>
    </message>
    <message>
        <source>neperskaitomas: %1</source>
        <extracomment>--pending: a waiting file that cannot be read: %1 why.</extracomment>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source>%1  %2 testas  %3  baigtas, pažymys %4  %5 (%6)</source>
        <translation>%1  тест %2  %3  завершён, оценка %4  %5 (%6)</translation>
    </message>
    <message>
        <source>%1  %2 testas  %3  nebaigtas, %4 iš 10  %5 (%6)</source>
        <extracomment>--pending, a test left before its end: %4 the position reached, of 10.</extracomment>
        <translation>%1  тест %2  %3  не завершён, %4 из 10  %5 (%6)</translation>
    </message>
    <message>
        <source>Paskutinė klaida: %1</source>
        <extracomment>--pending: %1 why the last try to send failed.</extracomment>
        <translation>Последняя ошибка: %1</translation>
    </message>
    <message>
        <source>Duomenų bazė nenustatyta: raktas „database“ arba --database.</source>
        <translation>База данных не задана: ключ «database» или --database.</translation>
    </message>
    <message>
        <source>Grąžinta į siunčiamų aplanką testų: %1</source>
        <extracomment>--retry-rejected: %1 the tests put back into the outbox, to be sent by the next try.</extracomment>
        <translation>Возвращено в папку исходящих тестов: %1</translation>
    </message>
    <message>
        <source>gerai</source>
        <extracomment>--check: a check&apos;s verdict, at the start of its line.</extracomment>
        <translation>в порядке</translation>
    </message>
    <message>
        <source>pastaba</source>
        <translation>замечание</translation>
    </message>
    <message>
        <source>klaida</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>prisijungimas</source>
        <extracomment>--check: the name of the check of the connection to the school&apos;s database.</extracomment>
        <translation>подключение</translation>
    </message>
    <message>
        <source>duomenų bazė nenustatyta (raktas „database“ arba --database)</source>
        <translation>база данных не задана (ключ «database» или --database)</translation>
    </message>
    <message>
        <source>pavyko</source>
        <translation>установлено</translation>
    </message>
    <message>
        <source>TLS</source>
        <extracomment>--check: the name of the check of the connection&apos;s encryption.</extracomment>
        <translation>TLS</translation>
    </message>
    <message>
        <source>nenaudojamas: ryšys nešifruotas</source>
        <extracomment>--check: the connection is not encrypted; a local socket may need none.</extracomment>
        <translation>не используется: соединение не зашифровано</translation>
    </message>
    <message>
        <source>naudotojas</source>
        <extracomment>--check: the name of the check of the database login.</extracomment>
        <translation>логин</translation>
    </message>
    <message>
        <source>„%1“ nėra rolės radiksa_pupil narys: rezultatų siųsti negali</source>
        <extracomment>--check: %1 the database login, which may not deliver results.</extracomment>
        <translation>«%1» не входит в роль radiksa_pupil: отправлять результаты не может</translation>
    </message>
    <message>
        <source>„%1“, mokinio paties: testai pažymimi patikrintais</source>
        <extracomment>--check: %1 the pupil&apos;s own database login; the server checks that each test is hers.</extracomment>
        <translation>«%1», собственный логин ученика: тесты отмечаются как проверенные</translation>
    </message>
    <message>
        <source>„%1“, bendras klasės: testai pažymimi nepatikrintais</source>
        <extracomment>--check: %1 a shared lab login; its tests are marked as not verified.</extracomment>
        <translation>«%1», общий логин класса: тесты отмечаются как непроверенные</translation>
    </message>
    <message>
        <source>schemos versija</source>
        <extracomment>--check: the name of the check of the database&apos;s schema version.</extracomment>
        <translation>версия схемы</translation>
    </message>
    <message>
        <source>teisė siųsti</source>
        <extracomment>--check: the name of the dry run of a test&apos;s delivery, rolled back.</extracomment>
        <translation>право отправлять</translation>
    </message>
    <message>
        <source>bandomasis testas priimtas ir atšauktas</source>
        <extracomment>--check: the dry run of a delivery went through and was rolled back.</extracomment>
        <translation>пробный тест принят и отменён</translation>
    </message>
    <message>
        <source>Atidėta, failai sugadinti: %1</source>
        <extracomment>--pending and --send: %1 files set aside that hold no test.</extracomment>
        <translation>Отложено, повреждённые файлы: %1</translation>
    </message>
    <message>
        <source>Atidėta, duomenų bazė atmetė: %1</source>
        <extracomment>--pending and --send: %1 tests the school&apos;s database refused.</extracomment>
        <translation>Отложено, отвергнуто базой данных: %1</translation>
    </message>
    <message>
        <source>atidėta sugadintų failų: %1</source>
        <extracomment>Follows the line on a try to send results: %1 files in the outbox that hold no test, set aside.</extracomment>
        <translation>отложено повреждённых файлов: %1</translation>
    </message>
</context>
<context>
    <name>drill</name>
    <message>
        <source>Dešimtainį skaičių užrašykite dvejetaine sistema.</source>
        <translation>Запишите десятичное число в двоичной системе.</translation>
    </message>
    <message>
        <source>Dvejetainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Запишите двоичное число в десятичной системе.</translation>
    </message>
    <message>
        <source>Į dvejetainę</source>
        <translation>двоичную</translation>
    </message>
    <message>
        <source>Iš dvejetainio</source>
        <translation>двоичной</translation>
    </message>
    <message>
        <source>Dvejetainėje sistemoje skaitmenys mažesni už 2!</source>
        <translation>В двоичной системе каждая цифра меньше 2!</translation>
    </message>
    <message>
        <source>2 nuliniame =    1<byte value="xd"/>2 pirmame   =    2<byte value="xd"/>2 kvadratu  =    4<byte value="xd"/>2 kubu      =    8<byte value="xd"/>2 ketvirtame=   16<byte value="xd"/>2 penktame  =   32<byte value="xd"/>2 šeštame   =   64<byte value="xd"/>2 septintme =  128<byte value="xd"/>2 ašuntame  =  256<byte value="xd"/>2 devintame =  512<byte value="xd"/>2 dešitame  = 1024</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>2 в степени 0  =    1<byte value="xd"/>2 в степени 1  =    2<byte value="xd"/>2 в квадрате   =    4<byte value="xd"/>2 в кубе       =    8<byte value="xd"/>2 в степени 4  =   16<byte value="xd"/>2 в степени 5  =   32<byte value="xd"/>2 в степени 6  =   64<byte value="xd"/>2 в степени 7  =  128<byte value="xd"/>2 в степени 8  =  256<byte value="xd"/>2 в степени 9  =  512<byte value="xd"/>2 в степени 10 = 1024</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite ketvirtaine sistema.</source>
        <translation>Запишите десятичное число в четверичной системе.</translation>
    </message>
    <message>
        <source>Ketvirtainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Запишите четверичное число в десятичной системе.</translation>
    </message>
    <message>
        <source>Į ketvirtainę</source>
        <translation>четверичную</translation>
    </message>
    <message>
        <source>Iš ketvirtainio</source>
        <translation>четверичной</translation>
    </message>
    <message>
        <source>Ketvirtainėje sistemoje skaitmenys mažesni už 4!</source>
        <translation>В четверичной системе каждая цифра меньше 4!</translation>
    </message>
    <message>
        <source>4 nuliniame =    1<byte value="xd"/>4 pirmame   =    4<byte value="xd"/>4 kvadratu  =   16<byte value="xd"/>4 kubu      =   64<byte value="xd"/>4 ketvirtame=  256<byte value="xd"/>4 penktame  = 1024</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>4 в степени 0  =    1<byte value="xd"/>4 в степени 1  =    4<byte value="xd"/>4 в квадрате   =   16<byte value="xd"/>4 в кубе       =   64<byte value="xd"/>4 в степени 4  =  256<byte value="xd"/>4 в степени 5  = 1024</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite aštuntaine sistema.</source>
        <translation>Запишите десятичное число в восьмеричной системе.</translation>
    </message>
    <message>
        <source>Aštuntainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Запишите восьмеричное число в десятичной системе.</translation>
    </message>
    <message>
        <source>Į aštuntainę</source>
        <translation>восьмеричную</translation>
    </message>
    <message>
        <source>Iš aštuntainio</source>
        <translation>восьмеричной</translation>
    </message>
    <message>
        <source>Aštuntainėje sistemoje skaitmenys mažesni už 8!</source>
        <translation>В восьмеричной системе каждая цифра меньше 8!</translation>
    </message>
    <message>
        <source>8 nuliniame =    1<byte value="xd"/>8 pirmame   =    8<byte value="xd"/>8 kvadratu  =   64<byte value="xd"/>8 kubu      =   512<byte value="xd"/>8 ketvirtame=  4096</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>8 в степени 0  =    1<byte value="xd"/>8 в степени 1  =    8<byte value="xd"/>8 в квадрате   =   64<byte value="xd"/>8 в кубе       =  512<byte value="xd"/>8 в степени 4  = 4096</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite devintaine sistema.</source>
        <translation>Запишите десятичное число в девятеричной системе.</translation>
    </message>
    <message>
        <source>Devintainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Запишите девятеричное число в десятичной системе.</translation>
    </message>
    <message>
        <source>Į devintainę</source>
        <translation>девятеричную</translation>
    </message>
    <message>
        <source>Iš devintainio</source>
        <translation>девятеричной</translation>
    </message>
    <message>
        <source>Devintainėje sistemoje skaitmenys mažesni už 9!</source>
        <translation>В девятеричной системе каждая цифра меньше 9!</translation>
    </message>
    <message>
        <source>9 nuliniame =    1<byte value="xd"/>9 pirmame   =    9<byte value="xd"/>9 kvadratu  =   81<byte value="xd"/>9 kubu      =   729</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>9 в степени 0  =    1<byte value="xd"/>9 в степени 1  =    9<byte value="xd"/>9 в квадрате   =   81<byte value="xd"/>9 в кубе       =  729</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite šešioliktaine sistema.</source>
        <translation>Запишите десятичное число в шестнадцатеричной системе.</translation>
    </message>
    <message>
        <source>Šešioliktainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Запишите шестнадцатеричное число в десятичной системе.</translation>
    </message>
    <message>
        <source>Į šešioliktainę</source>
        <translation>шестнадцатеричную</translation>
    </message>
    <message>
        <source>Iš šešioliktainio</source>
        <translation>шестнадцатеричной</translation>
    </message>
    <message>
        <source>Atsakyme turėrų būti skaičius arba didžiosios raidės A, B, C, D, E, F.</source>
        <translation>Ответ может содержать только цифры и прописные буквы A, B, C, D, E, F.</translation>
    </message>
    <message>
        <source>16 nuliniame =   1<byte value="xd"/>16 pirmame   =  16<byte value="xd"/>16 kvadratu  =   256</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>16 в степени 0 =    1<byte value="xd"/>16 в степени 1 =   16<byte value="xd"/>16 в квадрате  =  256</translation>
    </message>
    <message>
        <source>Uždavinio Nr.%1.  Pakartojimai %2.</source>
        <extracomment>The status line after a repeat: the problem&apos;s number (1-10), then the number of repeats.</extracomment>
        <translation>Задача №%1.  Повторы: %2.</translation>
    </message>
    <message>
        <source>Uždavinio Nr.%1.</source>
        <extracomment>The status line of the next problem: its number (1-10).</extracomment>
        <translation>Задача №%1.</translation>
    </message>
    <message>
        <source>Uždavinio Nr.%1.   Pakartojimai %2.</source>
        <extracomment>The status line of the next problem: its number (1-10), then the number of repeats so far.</extracomment>
        <translation>Задача №%1.   Повторы: %2.</translation>
    </message>
    <message>
        <source>Teisingai</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Klaida!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Toliau</source>
        <extracomment>The caption of the button that goes on to the next problem, after a correct answer.</extracomment>
        <translation>Дальше</translation>
    </message>
    <message>
        <source>Sudėkite du dvejetainius skaičius.</source>
        <translation>Сложите два двоичных числа.</translation>
    </message>
    <message>
        <source>Sudauginkite du dvejetainius skaičius.</source>
        <translation>Умножьте два двоичных числа.</translation>
    </message>
    <message>
        <source>Dešimtainis sk.</source>
        <translation>Десятичное</translation>
    </message>
    <message>
        <source>Jūsų ats.</source>
        <translation>Ваш ответ</translation>
    </message>
    <message>
        <source>Teisingas ats.</source>
        <translation>Правильный ответ</translation>
    </message>
    <message>
        <source>Iš kelinto karto</source>
        <translation>Попытка</translation>
    </message>
    <message>
        <source>Į ką versta</source>
        <translation>Перевод в</translation>
    </message>
    <message>
        <source>Ne dešimtainis sk.</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Jūsų ats. - dešimtainis sk. </source>
        <translation>Десятичный ответ</translation>
    </message>
    <message>
        <source>Iš ko versta</source>
        <translation>Перевод из</translation>
    </message>
    <message>
        <source>Pirmas sk.</source>
        <translation>Первое число</translation>
    </message>
    <message>
        <source>Veiksmas. </source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Antras sk.</source>
        <translation>Второе число</translation>
    </message>
    <message>
        <source>Jūsų atsakymas </source>
        <translation>Ваш ответ</translation>
    </message>
    <message>
        <source>Pažymys  %1</source>
        <extracomment>The grade line under the results: the grade, 1-10.</extracomment>
        <translation>Оценка: %1</translation>
    </message>
    <message>
        <source>%1 gerai</source>
        <extracomment>A pupil&apos;s answer in the results, judged right.</extracomment>
        <translation>%1 верно</translation>
    </message>
    <message>
        <source>%1 klaida</source>
        <extracomment>A pupil&apos;s answer in the results, judged wrong.</extracomment>
        <translation>%1 ошибка</translation>
    </message>
    <message>
        <source>&amp;1 testas</source>
        <translation>Тест &amp;1</translation>
    </message>
    <message>
        <source>(vertimas iš dešimtainės į kitas sistemas)</source>
        <translation>(из десятичной в другие системы)</translation>
    </message>
    <message>
        <source>&amp;2 testas</source>
        <translation>Тест &amp;2</translation>
    </message>
    <message>
        <source> (vertimas iš kitų sistemų į dešimtainę)</source>
        <translation>(из других систем в десятичную)</translation>
    </message>
    <message>
        <source>&amp;3 testas</source>
        <translation>Тест &amp;3</translation>
    </message>
    <message>
        <source> (sudėtis ir daugyba dvejetainėje sistemoje)</source>
        <translation>(сложение и умножение в двоичной системе)</translation>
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
        <translation>Указанный путь не является обычным файлом.</translation>
    </message>
    <message>
        <source>Nėra aplanko, kuriame turi būti žurnalo failas.</source>
        <translation>Нет папки, в которой должен быть файл журнала.</translation>
    </message>
    <message>
        <source>Dalis kelio į žurnalo failą nėra aplankas.</source>
        <translation>Часть пути к файлу журнала не является папкой.</translation>
    </message>
    <message>
        <source>Nėra teisės rašyti į šį failą ar į jo aplanką.</source>
        <translation>Нет прав на запись в этот файл или его папку.</translation>
    </message>
    <message>
        <source>Nurodytas kelias yra aplankas, o ne failas.</source>
        <translation>Указанный путь — папка, а не файл.</translation>
    </message>
    <message>
        <source>Diske nebeliko vietos.</source>
        <translation>На диске не осталось места.</translation>
    </message>
    <message>
        <source>Failas pasiekė didžiausią leidžiamą dydį.</source>
        <translation>Файл достиг наибольшего допустимого размера.</translation>
    </message>
    <message>
        <source>Failų sistema, kurioje yra failas, skirta tik skaityti.</source>
        <translation>Файловая система, в которой находится файл, доступна только для чтения.</translation>
    </message>
    <message>
        <source>Išnaudota jums skirta vieta diske (kvota).</source>
        <translation>Исчерпано выделенное вам место на диске (квота).</translation>
    </message>
    <message>
        <source>Failo kelias per ilgas.</source>
        <translation>Путь к файлу слишком длинный.</translation>
    </message>
    <message>
        <source>Kelyje į failą per daug simbolinių nuorodų.</source>
        <translation>В пути к файлу слишком много символических ссылок.</translation>
    </message>
    <message>
        <source>Įvyko disko skaitymo ar rašymo klaida.</source>
        <translation>Произошла ошибка чтения или записи диска.</translation>
    </message>
    <message>
        <source>Nepavyko įrašyti į žurnalą: %1.</source>
        <extracomment>The cause of a failed write to the journal that has no sentence of its own: the system&apos;s description of the error, in English.</extracomment>
        <translation>Не удалось записать в журнал: %1.</translation>
    </message>
    <message>
        <source>Nepavyko įrašyti rezultatų į žurnalą „%1“.

Priežastis: %2

Rezultatai liko lentelėje: juos galima nukopijuoti, išspausdinti arba išsaugoti. Baigus kitą testą, bus vėl bandoma įrašyti į žurnalą.</source>
        <extracomment>The box when a finished test could not be written to the journal: the file&apos;s path, then the cause.</extracomment>
        <translation>Не удалось записать результаты в журнал «%1».

Причина: %2

Результаты остались в таблице: их можно скопировать, распечатать или сохранить. После следующего теста программа снова попробует записать журнал.</translation>
    </message>
    <message>
        <source>radiksa: nepavyko įrašyti nebaigto testo į žurnalą „%1“: %2
</source>
        <extracomment>A line on standard error when a test left unfinished as the window closed could not be written to the journal: the file&apos;s path, then the cause.</extracomment>
        <translation>radiksa: не удалось записать незаконченный тест в журнал «%1»: %2
</translation>
    </message>
    <message>
        <source>radiksa-%1-testas-%2.pdf</source>
        <extracomment>The file name a saved results sheet is offered under: %1 the test&apos;s number, %2 the time it ended. Letters, digits and dashes only.</extracomment>
        <translation>radiksa-%1-test-%2.pdf</translation>
    </message>
    <message>
        <source>Testas: %1</source>
        <translation>Тест: %1</translation>
    </message>
    <message>
        <source>Režimas: %1</source>
        <translation>Режим: %1</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Mokinys: %1</source>
        <translation>Ученик: %1</translation>
    </message>
    <message>
        <source>radiksa: žurnalo „%1“ paskutinė eilutė buvo nebaigta; ji perkelta į „%2“.
</source>
        <extracomment>A line on standard error when the journal&apos;s last line was cut short (a write torn by a crash) and was moved out of it: the journal&apos;s path, then the file it went to.</extracomment>
        <translation>radiksa: последняя строка журнала «%1» была неполной; она перенесена в «%2».
</translation>
    </message>
    <message>
        <source>radiksa: žurnalo „%1“ paskutinė eilutė nebaigta, bet jos nepavyko perkelti į „%2“; ji palikta žurnale atskira eilute.
</source>
        <extracomment>A line on standard error when the journal&apos;s last line was cut short and could not be moved out of it: the journal&apos;s path, then the file it should have gone to.</extracomment>
        <translation>radiksa: последняя строка журнала «%1» неполная, но её не удалось перенести в «%2»; она оставлена в журнале отдельной строкой.
</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>nepavyko perskaityti „%1“: %2</source>
        <translation>не удалось прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>--%1 nepaisoma: mokyklos nustatymų failas „%2“ nustato „%1“</source>
        <translation>--%1 не учтён: школьный файл настроек «%2» задаёт «%1»</translation>
    </message>
</context>
<context>
    <name>window::ModalFileDialogs</name>
    <message>
        <source>Išsaugoti PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <source>Spausdinti rezultatus</source>
        <translation>Печать результатов</translation>
    </message>
</context>
</TS>
