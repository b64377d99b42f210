<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="lt">
<context>
    <name>CommandLine</name>
    <message>
        <source>FAILAS</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>failo vardo</source>
        <translation>назву файлу</translation>
    </message>
    <message>
        <source>kiekvieno testo, ir nebaigto, uždavinius įrašyti
į žurnalą FAILAS (CSV); „~/“ pradžioje – namų
aplankas, „%u“ – naudotojo vardas.</source>
        <translation>дописувати задачі кожного тесту, і незавершеного,
до журналу ФАЙЛ (CSV); «~/» на початку — домашня
тека, «%u» — ім’я користувача.</translation>
    </message>
    <message>
        <source>JUNGTIS</source>
        <translation>ПІДКЛЮЧЕННЯ</translation>
    </message>
    <message>
        <source>jungties eilutės</source>
        <translation>рядок підключення</translation>
    </message>
    <message>
        <source>kiekvieno testo rezultatus nusiųsti į mokyklos
PostgreSQL duomenų bazę; JUNGTIS – libpq jungties
eilutė, pvz. „service=radiksa“ arba
„postgresql://radiksa@db.mokykla.lan/radiksa“.</source>
        <translation>надсилати результати кожного тесту до бази даних
PostgreSQL школи; ПІДКЛЮЧЕННЯ — рядок підключення
libpq, наприклад «service=radiksa» або
«postgresql://radiksa@db.mokykla.lan/radiksa».</translation>
    </message>
    <message>
        <source>KALBA</source>
        <translation>МОВА</translation>
    </message>
    <message>
        <source>kalbos kodo</source>
        <translation>код мови</translation>
    </message>
    <message>
        <source>išvardyti laukiančius rezultatus su paskutine klaida</source>
        <translation>перелічити результати, що чекають, і останню помилку</translation>
    </message>
    <message>
        <source>parodyti šį aprašą ir baigti</source>
        <translation>показати цю довідку і вийти</translation>
    </message>
    <message>
        <source>parodyti programos versiją bei licenciją ir baigti</source>
        <translation>показати версію та ліцензію програми і вийти</translation>
    </message>
    <message>
        <source>Naudojimas: radiksa</source>
        <translation>Використання: radiksa</translation>
    </message>
    <message>
        <source>[Qt parinktys]</source>
        <translation>[параметри Qt]</translation>
    </message>
    <message>
        <source>Radiksa – pozicinių skaičiavimo sistemų treniruoklis mokiniams.</source>
        <translation>Radiksa — тренажер з позиційних систем числення для школярів.</translation>
    </message>
    <message>
        <source>Parinktys:</source>
        <translation>Параметри:</translation>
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
        <translation>Журнал, базу даних і мову можна задати й ключами «journal», «database»
і «language» у файлі ~/.config/radiksa/radiksa.conf або
/etc/xdg/radiksa/radiksa.conf; те, що задає файл школи
/etc/xdg/radiksa/radiksa.conf, не змінять ні файл користувача, ні командний
рядок.

Приймаються й стандартні параметри Qt, наприклад -platform offscreen,
-style Fusion, -reverse (усі перелічено на сторінці довідника).

Докладніше: man radiksa
</translation>
    </message>
    <message>
        <source>Licencija GPLv3+: GNU GPL 3 arba vėlesnė versija &lt;https://gnu.org/licenses/gpl.html&gt;.
Tai laisva programa: ją galima keisti ir platinti.
Jokia garantija neteikiama, kiek tai leidžia įstatymai.
</source>
        <translation>Ліцензія GPLv3+: GNU GPL версії 3 або новішої &lt;https://gnu.org/licenses/gpl.html&gt;.
Це вільна програма: її можна змінювати та поширювати.
ЖОДНИХ ГАРАНТІЙ не надається, наскільки це дозволяє закон.
</translation>
    </message>
    <message>
        <source>nežinomas argumentas „%1“</source>
        <translation>невідомий аргумент «%1»</translation>
    </message>
    <message>
        <source>parinktis %1 reikšmės neturi</source>
        <translation>параметр %1 не приймає значення</translation>
    </message>
    <message>
        <source>parinkčiai %1 reikia %2</source>
        <translation>для параметра %1 слід вказати %2</translation>
    </message>
    <message>
        <source>parinkčiai %1 reikia reikšmės</source>
        <translation>для параметра %1 слід вказати значення</translation>
    </message>
    <message>
        <source>nežinoma parinktis „%1“</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>nežinoma kalba „%1“; galimos: %2</source>
        <translation>невідома мова «%1»; доступні мови: %2</translation>
    </message>
    <message>
        <source>nusiųsti laukiančius rezultatus ir baigti; išeities
kodas 0, kai nieko nebelaukia, 1 – kai dar laukia,
3 – kai yra atidėtų testų</source>
        <translation>надіслати результати, що чекають, і вийти; код
виходу 0, коли нічого не чекає, 1 — коли тести ще
чекають, 3 — коли є відкладені тести</translation>
    </message>
    <message>
        <source>atidėtus testus grąžinti į siunčiamų aplanką</source>
        <translation>повернути відкладені тести до теки вихідних</translation>
    </message>
    <message>
        <source>patikrinti ryšį su duomenų baze, TLS, naudotoją,
schemos versiją ir teisę siųsti; išeities kodas 0,
tik jei testą dabar galima nusiųsti</source>
        <translation>перевірити підключення до бази даних, TLS, логін,
версію схеми і право надсилати; код виходу 0,
лише якщо тест можна надіслати зараз</translation>
    </message>
    <message>
        <source>parinkčių %1 ir %2 negalima naudoti kartu</source>
        <translation>параметри %1 і %2 не можна використовувати разом</translation>
    </message>
    <message>
        <source>lango kalba: %1; be jos – pirmoji
darbalaukio kalba, kurią programa moka,
o jei tokios nėra – lietuvių</source>
        <translation>мова вікна: %1;
без нього — перша з мов робочого столу, яку
програма знає, а якщо такої немає — литовська</translation>
    </message>
    <message>
        <source>Daugiau informacijos: „radiksa --help“.</source>
        <translation>Докладніше: «radiksa --help».</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Tikrinti</source>
        <translation>&amp;Перевірити</translation>
    </message>
    <message>
        <source>&amp;Kartoti</source>
        <translation>По&amp;вторити</translation>
    </message>
    <message>
        <source>Po 4 pakartojimų pažynys mažinamas vienu balu, po 7 - 2 balais</source>
        <translation>За 4 і більше повторів оцінка знижується на 1 бал, за 7 і більше — на 3, за 10 і більше — на 6</translation>
    </message>
    <message>
        <source>&amp;Spręsiu kitą</source>
        <translation>&amp;Інша задача</translation>
    </message>
    <message>
        <source>&amp;Baigti</source>
        <translation>&amp;Завершити</translation>
    </message>
    <message>
        <source>Rėžimas</source>
        <translation>Режим</translation>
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
        <source>Sprendžiamas uždavinys</source>
        <translation>Поточна задача</translation>
    </message>
    <message>
        <source>Teisingas atsakymas</source>
        <translation>Правильна відповідь</translation>
    </message>
    <message>
        <source>Atsakymas</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Rezultatai</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>Pagrindo laipsnių lentelė</source>
        <translation>Степені основи</translation>
    </message>
    <message>
        <source>Kopijuoti</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Spausdinti…</source>
        <translation>Друк…</translation>
    </message>
    <message>
        <source>Išsaugoti PDF…</source>
        <translation>Зберегти в PDF…</translation>
    </message>
    <message>
        <source>Rezultatus galima nukopijuoti, atspausdinti ar išsaugoti PDF faile: spustelėkite dešiniuoju pelės klavišu arba paspauskite Shift+F10.</source>
        <translation>Результати можна скопіювати, надрукувати або зберегти в PDF: клацніть правою кнопкою миші або натисніть Shift+F10.</translation>
    </message>
    <message>
        <source>Nepavyko išsaugoti PDF failo „%1“: %2.</source>
        <translation>Не вдалося зберегти файл PDF «%1»: %2.</translation>
    </message>
    <message>
        <source>Spausdinti negalima: %1. Rezultatus vis tiek galima išsaugoti PDF faile arba nukopijuoti.</source>
        <extracomment>A message box. %1 is why the printing module could not be loaded, as the toolkit says it.</extracomment>
        <translation>Друк недоступний: %1. Результати все одно можна зберегти у файл PDF або скопіювати.</translation>
    </message>
    <message>
        <source>Jūsų testo rezultatų nepavyko nei išsaugoti šiame kompiuteryje, nei nusiųsti mokytojui, todėl mokytojas jų negaus. Pasakykite apie tai mokytojui.</source>
        <extracomment>A message box as the window closes: a test&apos;s results could not be written on this computer&apos;s disk (it is full, say) nor sent to the school&apos;s database, and are lost.</extracomment>
        <translation>Результати вашого тесту не вдалося ні зберегти на цьому комп’ютері, ні надіслати вчителеві, тому вчитель їх не отримає. Скажіть про це вчителеві.</translation>
    </message>
</context>
<context>
    <name>aids</name>
    <message>
        <source>0  dvejetainėje    0<byte value="xd"/>1  dvejetainėje    1<byte value="xd"/>2  dvejetainėje   10<byte value="xd"/>3  dvejetainėje   11<byte value="xd"/>4  dvejetainėje  100<byte value="xd"/>5  dvejetainėje  101<byte value="xd"/>6  dvejetainėje  110<byte value="xd"/>7  dvejetainėje  111<byte value="xd"/>8  dvejetainėje 1000<byte value="xd"/>9  dvejetainėje 1001<byte value="xd"/>10 dvejetainėje 1010<byte value="xd"/>11 dvejetainėje 1011<byte value="xd"/>12 dvejetainėje 1100<byte value="xd"/>13 dvejetainėje 1101<byte value="xd"/>14 dvejetainėje 1110<byte value="xd"/>15 dvejetainėje 1111</source>
        <extracomment>The binary numerals 0-15, one a line, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>0  у двійковій    0<byte value="xd"/>1  у двійковій    1<byte value="xd"/>2  у двійковій   10<byte value="xd"/>3  у двійковій   11<byte value="xd"/>4  у двійковій  100<byte value="xd"/>5  у двійковій  101<byte value="xd"/>6  у двійковій  110<byte value="xd"/>7  у двійковій  111<byte value="xd"/>8  у двійковій 1000<byte value="xd"/>9  у двійковій 1001<byte value="xd"/>10 у двійковій 1010<byte value="xd"/>11 у двійковій 1011<byte value="xd"/>12 у двійковій 1100<byte value="xd"/>13 у двійковій 1101<byte value="xd"/>14 у двійковій 1110<byte value="xd"/>15 у двійковій 1111</translation>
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
        <translation>не вдалося завантажити клієнтську бібліотеку PostgreSQL: %1</translation>
    </message>
    <message>
        <source>nepavyko prisijungti prie duomenų bazės: %1</source>
        <extracomment>No connection to the school&apos;s database, or it broke: libpq&apos;s words, in English.</extracomment>
        <translation>не вдалося підключитися до бази даних: %1</translation>
    </message>
    <message>
        <source>duomenų bazės serveris neatsakė per %1 s</source>
        <extracomment>The school&apos;s database server did not answer within %1 seconds.</extracomment>
        <translation>сервер бази даних не відповів за %1 с</translation>
    </message>
    <message>
        <source>siuntimas nutrauktas: programa baigia darbą</source>
        <translation>надсилання перервано: програма завершує роботу</translation>
    </message>
    <message>
        <source>rezultatus siunčia kita šio naudotojo programa</source>
        <translation>результати надсилає інша програма цього користувача</translation>
    </message>
    <message>
        <source>duomenų bazėje nėra Radiksos schemos (radiksa.schema_version): administratorius turi joje paleisti schema.sql</source>
        <translation>у базі даних немає схеми Radiksa (radiksa.schema_version): адміністратор має виконати в ній schema.sql</translation>
    </message>
    <message>
        <source>duomenų bazės lentelėje radiksa.schema_version turi būti viena eilutė</source>
        <translation>у таблиці radiksa.schema_version бази даних має бути один рядок</translation>
    </message>
    <message>
        <source>duomenų bazės Radiksos schema yra %1 versijos, senesnė nei šios programos (%2): administratorius turi paleisti šios Radiksos schema.sql</source>
        <extracomment>%1 the database&apos;s schema version, %2 the one this program writes to.</extracomment>
        <translation>схема Radiksa в базі даних версії %1, старіша, ніж у цієї програми (%2): адміністратор має виконати schema.sql цієї версії Radiksa</translation>
    </message>
    <message>
        <source>duomenų bazės Radiksos schema yra %1 versijos, naujesnė nei šios programos (%2): reikia atnaujinti Radiksą</source>
        <extracomment>%1 the database&apos;s schema version, %2 the one this program writes to.</extracomment>
        <translation>схема Radiksa в базі даних версії %1, новіша, ніж у цієї програми (%2): треба оновити Radiksa</translation>
    </message>
    <message>
        <source>duomenų bazė atsisakė: %1</source>
        <extracomment>The server refused a statement: its own words, in English.</extracomment>
        <translation>база даних відмовила: %1</translation>
    </message>
    <message>
        <source>duomenų bazė atmetė: %1</source>
        <extracomment>The server refused one test for its values and it was set aside: the server&apos;s words.</extracomment>
        <translation>база даних відхилила тест: %1</translation>
    </message>
    <message>
        <source>duomenų bazė atšaukė siuntimą</source>
        <translation>база даних скасувала надсилання</translation>
    </message>
    <message>
        <source>nežinomas namų aplankas</source>
        <extracomment>No outbox can be made: neither $XDG_STATE_HOME nor $HOME is set.</extracomment>
        <translation>домашня тека невідома</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <extracomment>A file step failed: the file&apos;s path, then the system&apos;s description of the error.</extracomment>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>nepavyko pašalinti nusiųstų testų: %1</source>
        <extracomment>The tests reached the database but their files could not be removed: the file&apos;s fault.</extracomment>
        <translation>не вдалося вилучити надіслані тести: %1</translation>
    </message>
    <message>
        <source>sugadintas failas: %1</source>
        <extracomment>A file in the outbox that holds no readable test: what is wrong with it.</extracomment>
        <translation>пошкоджений файл: %1</translation>
    </message>
    <message>
        <source>laukia testų, įrašytų naujesnės Radiksos versijos: juos nusiųs tik ji</source>
        <translation>чекають тести, записані новішою версією Radiksa: надішле їх лише вона</translation>
    </message>
    <message>
        <source>failo vardas nesutampa su testo identifikatoriumi</source>
        <translation>назва файлу не збігається з ідентифікатором тесту</translation>
    </message>
    <message>
        <source>failas nebaigtas</source>
        <extracomment>Why a file in the outbox holds no test: it ends before its last line.</extracomment>
        <translation>файл неповний</translation>
    </message>
    <message>
        <source>tai ne laukiančio testo failas</source>
        <translation>це не файл тесту, що чекає</translation>
    </message>
    <message>
        <source>failo formato versija %1, o ši programa skaito %2</source>
        <extracomment>A file in the outbox of a later format: %1 its version, %2 the one this program writes.</extracomment>
        <translation>формат файлу версії %1, а ця програма читає %2</translation>
    </message>
    <message>
        <source>netinkama reikšmė eilutėje %1</source>
        <translation>неприпустиме значення в рядку %1</translation>
    </message>
    <message>
        <source>netinkama uždavinio eilutė %1</source>
        <extracomment>A problem&apos;s line of a file in the outbox is not one: %1 the line&apos;s number.</extracomment>
        <translation>неприпустимий рядок задачі %1</translation>
    </message>
    <message>
        <source>netinkama eilutė %1</source>
        <translation>неприпустимий рядок %1</translation>
    </message>
    <message>
        <source>nėra lauko „%1“</source>
        <translation>немає поля «%1»</translation>
    </message>
    <message>
        <source>netinkamas lauko „%1“ turinys</source>
        <extracomment>A field of a file in the outbox holds no value of its kind: %1 the field&apos;s name.</extracomment>
        <translation>у полі «%1» неприпустиме значення</translation>
    </message>
    <message>
        <source>nežinomas laukas</source>
        <translation>невідоме поле</translation>
    </message>
    <message>
        <source>nusiųsta testų: %1</source>
        <extracomment>What a try to send results did: %1 the number of tests the school&apos;s database now has.</extracomment>
        <translation>надіслано тестів: %1</translation>
    </message>
    <message>
        <source>rezultatų nepavyko nusiųsti: %1</source>
        <extracomment>A try to send results failed: %1 why.</extracomment>
        <translation>не вдалося надіслати результати: %1</translation>
    </message>
    <message>
        <source>atidėta atmestų testų: %1</source>
        <extracomment>Follows the line on a try to send results: %1 tests the database refused, set aside.</extracomment>
        <translation>відкладено тестів: %1</translation>
    </message>
    <message>
        <source>dar laukia: %1</source>
        <extracomment>Follows the line on a try to send results: %1 tests that still wait.</extracomment>
        <translation>ще чекають: %1</translation>
    </message>
    <message>
        <source>testo rezultatų nepavyko įrašyti į siunčiamų aplanką: %1; jie laikomi atmintyje ir bus siunčiami</source>
        <extracomment>Standard error: %1 why the test&apos;s file could not be written.</extracomment>
        <translation>не вдалося записати результати тесту до теки вихідних: %1; вони зберігаються в пам’яті й будуть надіслані</translation>
    </message>
    <message>
        <source>Atidėta testų: %1 (%2); grąžinti: radiksa --retry-rejected</source>
        <extracomment>--pending: %1 the number of tests set aside, %2 their folder.</extracomment>
        <translation>Відкладено тестів: %1 (%2); повернути: radiksa --retry-rejected</translation>
    </message>
    <message>
        <source>Nieko nelaukia.</source>
        <extracomment>--send and --pending: the outbox is empty.</extracomment>
        <translation>Нічого не чекає.</translation>
    </message>
    <message>
        <source>duomenų bazė nenustatyta (raktas „database“ arba --database), o laukia testų: %1</source>
        <extracomment>--send: %1 tests wait, and no database is set.</extracomment>
        <translation>базу даних не задано (ключ «database» або --database), а тестів, що чекають: %1</translation>
    </message>
    <message>
        <source>Laukia testų: %1 (%2)</source>
        <extracomment>--pending: %1 the number of tests waiting, %2 their folder.</extracomment>
        <translation>Тестів, що чекають: %1 (%2)</translation>
    </message>
    <message>
        <source>neperskaitomas: %1</source>
        <extracomment>--pending: a waiting file that cannot be read: %1 why.</extracomment>
        <translation>не читається: %1</translation>
    </message>
    <message>
        <source>%1  %2 testas  %3  baigtas, pažymys %4  %5 (%6)</source>
        <translation>%1  тест %2  %3  завершений, оцінка %4  %5 (%6)</translation>
    </message>
    <message>
        <source>%1  %2 testas  %3  nebaigtas, %4 iš 10  %5 (%6)</source>
        <extracomment>--pending, a test left before its end: %4 the position reached, of 10.</extracomment>
        <translation>%1  тест %2  %3  незавершений, %4 з 10  %5 (%6)</translation>
    </message>
    <message>
        <source>Paskutinė klaida: %1</source>
        <extracomment>--pending: %1 why the last try to send failed.</extracomment>
        <translation>Остання помилка: %1</translation>
    </message>
    <message>
        <source>Duomenų bazė nenustatyta: raktas „database“ arba --database.</source>
        <translation>Базу даних не задано: ключ «database» або --database.</translation>
    </message>
    <message>
        <source>Grąžinta į siunčiamų aplanką testų: %1</source>
        <extracomment>--retry-rejected: %1 the tests put back into the outbox, to be sent by the next try.</extracomment>
        <translation>Повернуто до теки вихідних тестів: %1</translation>
    </message>
    <message>
        <source>gerai</source>
        <extracomment>--check: a check&apos;s verdict, at the start of its line.</extracomment>
        <translation>гаразд</translation>
    </message>
    <message>
        <source>pastaba</source>
        <translation>зауваження</translation>
    </message>
    <message>
        <source>klaida</source>
        <translation>помилка</translation>
    </message>
    <message>
        <source>prisijungimas</source>
        <extracomment>--check: the name of the check of the connection to the school&apos;s database.</extracomment>
        <translation>підключення</translation>
    </message>
    <message>
        <source>duomenų bazė nenustatyta (raktas „database“ arba --database)</source>
        <translation>базу даних не задано (ключ «database» або --database)</translation>
    </message>
    <message>
        <source>pavyko</source>
        <translation>встановлено</translation>
    </message>
    <message>
        <source>TLS</source>
        <extracomment>--check: the name of the check of the connection&apos;s encryption.</extracomment>
        <translation>TLS</translation>
    </message>
    <message>
        <source>nenaudojamas: ryšys nešifruotas</source>
        <extracomment>--check: the connection is not encrypted; a local socket may need none.</extracomment>
        <translation>не використовується: з’єднання не зашифроване</translation>
    </message>
    <message>
        <source>naudotojas</source>
        <extracomment>--check: the name of the check of the database login.</extracomment>
        <translation>логін</translation>
    </message>
    <message>
        <source>„%1“ nėra rolės radiksa_pupil narys: rezultatų siųsti negali</source>
        <extracomment>--check: %1 the database login, which may not deliver results.</extracomment>
        <translation>«%1» не входить до ролі radiksa_pupil: надсилати результати не може</translation>
    </message>
    <message>
        <source>„%1“, mokinio paties: testai pažymimi patikrintais</source>
        <extracomment>--check: %1 the pupil&apos;s own database login; the server checks that each test is hers.</extracomment>
        <translation>«%1», власний логін учня: тести позначаються як перевірені</translation>
    </message>
    <message>
        <source>„%1“, bendras klasės: testai pažymimi nepatikrintais</source>
        <extracomment>--check: %1 a shared lab login; its tests are marked as not verified.</extracomment>
        <translation>«%1», спільний логін класу: тести позначаються як неперевірені</translation>
    </message>
    <message>
        <source>schemos versija</source>
        <extracomment>--check: the name of the check of the database&apos;s schema version.</extracomment>
        <translation>версія схеми</translation>
    </message>
    <message>
        <source>teisė siųsti</source>
        <extracomment>--check: the name of the dry run of a test&apos;s delivery, rolled back.</extracomment>
        <translation>право надсилати</translation>
    </message>
    <message>
        <source>bandomasis testas priimtas ir atšauktas</source>
        <extracomment>--check: the dry run of a delivery went through and was rolled back.</extracomment>
        <translation>пробний тест прийнято і скасовано</translation>
    </message>
    <message>
        <source>Atidėta, failai sugadinti: %1</source>
        <extracomment>--pending and --send: %1 files set aside that hold no test.</extracomment>
        <translation>Відкладено, пошкоджені файли: %1</translation>
    </message>
    <message>
        <source>Atidėta, duomenų bazė atmetė: %1</source>
        <extracomment>--pending and --send: %1 tests the school&apos;s database refused.</extracomment>
        <translation>Відкладено, відхилено базою даних: %1</translation>
    </message>
    <message>
        <source>atidėta sugadintų failų: %1</source>
        <extracomment>Follows the line on a try to send results: %1 files in the outbox that hold no test, set aside.</extracomment>
        <translation>відкладено пошкоджених файлів: %1</translation>
    </message>
</context>
<context>
    <name>drill</name>
    <message>
        <source>Dešimtainį skaičių užrašykite dvejetaine sistema.</source>
        <translation>Запишіть десяткове число в двійковій системі.</translation>
    </message>
    <message>
        <source>Dvejetainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Запишіть двійкове число в десятковій системі.</translation>
    </message>
    <message>
        <source>Į dvejetainę</source>
        <translation>У двійкову</translation>
    </message>
    <message>
        <source>Iš dvejetainio</source>
        <translation>З двійкової</translation>
    </message>
    <message>
        <source>Dvejetainėje sistemoje skaitmenys mažesni už 2!</source>
        <translation>У двійковій системі кожна цифра менша за 2!</translation>
    </message>
    <message>
        <source>2 nuliniame =    1<byte value="xd"/>2 pirmame   =    2<byte value="xd"/>2 kvadratu  =    4<byte value="xd"/>2 kubu      =    8<byte value="xd"/>2 ketvirtame=   16<byte value="xd"/>2 penktame  =   32<byte value="xd"/>2 šeštame   =   64<byte value="xd"/>2 septintme =  128<byte value="xd"/>2 ašuntame  =  256<byte value="xd"/>2 devintame =  512<byte value="xd"/>2 dešitame  = 1024</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>2 в степені 0  =    1<byte value="xd"/>2 в степені 1  =    2<byte value="xd"/>2 в квадраті   =    4<byte value="xd"/>2 в кубі       =    8<byte value="xd"/>2 в степені 4  =   16<byte value="xd"/>2 в степені 5  =   32<byte value="xd"/>2 в степені 6  =   64<byte value="xd"/>2 в степені 7  =  128<byte value="xd"/>2 в степені 8  =  256<byte value="xd"/>2 в степені 9  =  512<byte value="xd"/>2 в степені 10 = 1024</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite ketvirtaine sistema.</source>
        <translation>Запишіть десяткове число в четвірковій системі.</translation>
    </message>
    <message>
        <source>Ketvirtainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Запишіть четвіркове число в десятковій системі.</translation>
    </message>
    <message>
        <source>Į ketvirtainę</source>
        <translation>У четвіркову</translation>
    </message>
    <message>
        <source>Iš ketvirtainio</source>
        <translation>З четвіркової</translation>
    </message>
    <message>
        <source>Ketvirtainėje sistemoje skaitmenys mažesni už 4!</source>
        <translation>У четвірковій системі кожна цифра менша за 4!</translation>
    </message>
    <message>
        <source>4 nuliniame =    1<byte value="xd"/>4 pirmame   =    4<byte value="xd"/>4 kvadratu  =   16<byte value="xd"/>4 kubu      =   64<byte value="xd"/>4 ketvirtame=  256<byte value="xd"/>4 penktame  = 1024</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>4 в степені 0  =    1<byte value="xd"/>4 в степені 1  =    4<byte value="xd"/>4 в квадраті   =   16<byte value="xd"/>4 в кубі       =   64<byte value="xd"/>4 в степені 4  =  256<byte value="xd"/>4 в степені 5  = 1024</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite aštuntaine sistema.</source>
        <translation>Запишіть десяткове число у вісімковій системі.</translation>
    </message>
    <message>
        <source>Aštuntainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Запишіть вісімкове число в десятковій системі.</translation>
    </message>
    <message>
        <source>Į aštuntainę</source>
        <translation>У вісімкову</translation>
    </message>
    <message>
        <source>Iš aštuntainio</source>
        <translation>З вісімкової</translation>
    </message>
    <message>
        <source>Aštuntainėje sistemoje skaitmenys mažesni už 8!</source>
        <translation>У вісімковій системі кожна цифра менша за 8!</translation>
    </message>
    <message>
        <source>8 nuliniame =    1<byte value="xd"/>8 pirmame   =    8<byte value="xd"/>8 kvadratu  =   64<byte value="xd"/>8 kubu      =   512<byte value="xd"/>8 ketvirtame=  4096</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>8 у степені 0  =    1<byte value="xd"/>8 у степені 1  =    8<byte value="xd"/>8 у квадраті   =   64<byte value="xd"/>8 у кубі       =  512<byte value="xd"/>8 у степені 4  = 4096</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite devintaine sistema.</source>
        <translation>Запишіть десяткове число в дев’ятковій системі.</translation>
    </message>
    <message>
        <source>Devintainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Запишіть дев’яткове число в десятковій системі.</translation>
    </message>
    <message>
        <source>Į devintainę</source>
        <translation>У дев’яткову</translation>
    </message>
    <message>
        <source>Iš devintainio</source>
        <translation>З дев’яткової</translation>
    </message>
    <message>
        <source>Devintainėje sistemoje skaitmenys mažesni už 9!</source>
        <translation>У дев’ятковій системі кожна цифра менша за 9!</translation>
    </message>
    <message>
        <source>9 nuliniame =    1<byte value="xd"/>9 pirmame   =    9<byte value="xd"/>9 kvadratu  =   81<byte value="xd"/>9 kubu      =   729</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>9 у степені 0  =    1<byte value="xd"/>9 у степені 1  =    9<byte value="xd"/>9 у квадраті   =   81<byte value="xd"/>9 у кубі       =  729</translation>
    </message>
    <message>
        <source>Dešimtainį skaičių užrašykite šešioliktaine sistema.</source>
        <translation>Запишіть десяткове число в шістнадцятковій системі.</translation>
    </message>
    <message>
        <source>Šešioliktainį skaičių užrašykite dešimtaine sistema.</source>
        <translation>Запишіть шістнадцяткове число в десятковій системі.</translation>
    </message>
    <message>
        <source>Į šešioliktainę</source>
        <translation>У шістнадцяткову</translation>
    </message>
    <message>
        <source>Iš šešioliktainio</source>
        <translation>Із шістнадцяткової</translation>
    </message>
    <message>
        <source>Atsakyme turėrų būti skaičius arba didžiosios raidės A, B, C, D, E, F.</source>
        <translation>Відповідь може містити лише цифри та великі літери A, B, C, D, E, F.</translation>
    </message>
    <message>
        <source>16 nuliniame =   1<byte value="xd"/>16 pirmame   =  16<byte value="xd"/>16 kvadratu  =   256</source>
        <extracomment>The table of the powers of the base, one line a power, lines ended by <byte value="xd"/>; in a monospaced font, 20 characters a line fit the panel.</extracomment>
        <translation>16 у степені 0 =    1<byte value="xd"/>16 у степені 1 =   16<byte value="xd"/>16 у квадраті  =  256</translation>
    </message>
    <message>
        <source>Uždavinio Nr.%1.  Pakartojimai %2.</source>
        <extracomment>The status line after a repeat: the problem&apos;s number (1-10), then the number of repeats.</extracomment>
        <translation>Задача №%1.  Повтори: %2.</translation>
    </message>
    <message>
        <source>Uždavinio Nr.%1.</source>
        <extracomment>The status line of the next problem: its number (1-10).</extracomment>
        <translation>Задача №%1.</translation>
    </message>
    <message>
        <source>Uždavinio Nr.%1.   Pakartojimai %2.</source>
        <extracomment>The status line of the next problem: its number (1-10), then the number of repeats so far.</extracomment>
        <translation>Задача №%1.   Повтори: %2.</translation>
    </message>
    <message>
        <source>Teisingai</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Klaida!</source>
        <translation>Помилка!</translation>
    </message>
    <message>
        <source>Toliau</source>
        <extracomment>The caption of the button that goes on to the next problem, after a correct answer.</extracomment>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Sudėkite du dvejetainius skaičius.</source>
        <translation>Додайте два двійкові числа.</translation>
    </message>
    <message>
        <source>Sudauginkite du dvejetainius skaičius.</source>
        <translation>Помножте два двійкові числа.</translation>
    </message>
    <message>
        <source>Dešimtainis sk.</source>
        <translation>Десяткове</translation>
    </message>
    <message>
        <source>Jūsų ats.</source>
        <translation>Ваша відповідь</translation>
    </message>
    <message>
        <source>Teisingas ats.</source>
        <translation>Правильна відповідь</translation>
    </message>
    <message>
        <source>Iš kelinto karto</source>
        <translation>Спроба</translation>
    </message>
    <message>
        <source>Į ką versta</source>
        <translation>Переведено в</translation>
    </message>
    <message>
        <source>Ne dešimtainis sk.</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Jūsų ats. - dešimtainis sk. </source>
        <translation>Десяткова відп.</translation>
    </message>
    <message>
        <source>Iš ko versta</source>
        <translation>Переведено з</translation>
    </message>
    <message>
        <source>Pirmas sk.</source>
        <translation>Перше число</translation>
    </message>
    <message>
        <source>Veiksmas. </source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Antras sk.</source>
        <translation>Друге число</translation>
    </message>
    <message>
        <source>Jūsų atsakymas </source>
        <translation>Ваша відп.</translation>
    </message>
    <message>
        <source>Pažymys  %1</source>
        <extracomment>The grade line under the results: the grade, 1-10.</extracomment>
        <translation>Оцінка: %1</translation>
    </message>
    <message>
        <source>%1 gerai</source>
        <extracomment>A pupil&apos;s answer in the results, judged right.</extracomment>
        <translation>%1 вірно</translation>
    </message>
    <message>
        <source>%1 klaida</source>
        <extracomment>A pupil&apos;s answer in the results, judged wrong.</extracomment>
        <translation>%1 хибно</translation>
    </message>
    <message>
        <source>&amp;1 testas</source>
        <translation>Тест &amp;1</translation>
    </message>
    <message>
        <source>(vertimas iš dešimtainės į kitas sistemas)</source>
        <translation>(з десяткової в інші системи)</translation>
    </message>
    <message>
        <source>&amp;2 testas</source>
        <translation>Тест &amp;2</translation>
    </message>
    <message>
        <source> (vertimas iš kitų sistemų į dešimtainę)</source>
        <translation>(з інших систем у десяткову)</translation>
    </message>
    <message>
        <source>&amp;3 testas</source>
        <translation>Тест &amp;3</translation>
    </message>
    <message>
        <source> (sudėtis ir daugyba dvejetainėje sistemoje)</source>
        <translation>(додавання і множення у двійковій системі)</translation>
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
        <translation>Вказаний шлях не є звичайним файлом.</translation>
    </message>
    <message>
        <source>Nėra aplanko, kuriame turi būti žurnalo failas.</source>
        <translation>Немає теки, у якій має бути файл журналу.</translation>
    </message>
    <message>
        <source>Dalis kelio į žurnalo failą nėra aplankas.</source>
        <translation>Частина шляху до файлу журналу не є текою.</translation>
    </message>
    <message>
        <source>Nėra teisės rašyti į šį failą ar į jo aplanką.</source>
        <translation>Немає дозволу на запис у цей файл або його теку.</translation>
    </message>
    <message>
        <source>Nurodytas kelias yra aplankas, o ne failas.</source>
        <translation>Вказаний шлях — тека, а не файл.</translation>
    </message>
    <message>
        <source>Diske nebeliko vietos.</source>
        <translation>На диску не залишилося місця.</translation>
    </message>
    <message>
        <source>Failas pasiekė didžiausią leidžiamą dydį.</source>
        <translation>Файл досяг найбільшого дозволеного розміру.</translation>
    </message>
    <message>
        <source>Failų sistema, kurioje yra failas, skirta tik skaityti.</source>
        <translation>Файлова система, на якій міститься файл, доступна лише для читання.</translation>
    </message>
    <message>
        <source>Išnaudota jums skirta vieta diske (kvota).</source>
        <translation>Вичерпано виділене вам місце на диску (квоту).</translation>
    </message>
    <message>
        <source>Failo kelias per ilgas.</source>
        <translation>Шлях до файлу задовгий.</translation>
    </message>
    <message>
        <source>Kelyje į failą per daug simbolinių nuorodų.</source>
        <translation>У шляху до файлу забагато символьних посилань.</translation>
    </message>
    <message>
        <source>Įvyko disko skaitymo ar rašymo klaida.</source>
        <translation>Сталася помилка читання або запису диска.</translation>
    </message>
    <message>
        <source>Nepavyko įrašyti į žurnalą: %1.</source>
        <extracomment>The cause of a failed write to the journal that has no sentence of its own: the system&apos;s description of the error, in English.</extracomment>
        <translation>Не вдалося записати до журналу: %1.</translation>
    </message>
    <message>
        <source>Nepavyko įrašyti rezultatų į žurnalą „%1“.

Priežastis: %2

Rezultatai liko lentelėje: juos galima nukopijuoti, išspausdinti arba išsaugoti. Baigus kitą testą, bus vėl bandoma įrašyti į žurnalą.</source>
        <extracomment>The box when a finished test could not be written to the journal: the file&apos;s path, then the cause.</extracomment>
        <translation>Не вдалося записати результати до журналу «%1».

Причина: %2

Результати залишилися в таблиці: їх можна скопіювати, надрукувати або зберегти. Після наступного тесту програма знову спробує записати журнал.</translation>
    </message>
    <message>
        <source>radiksa: nepavyko įrašyti nebaigto testo į žurnalą „%1“: %2
</source>
        <extracomment>A line on standard error when a test left unfinished as the window closed could not be written to the journal: the file&apos;s path, then the cause.</extracomment>
        <translation>radiksa: не вдалося записати незавершений тест до журналу «%1»: %2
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
        <translation>Учень: %1</translation>
    </message>
    <message>
        <source>radiksa: žurnalo „%1“ paskutinė eilutė buvo nebaigta; ji perkelta į „%2“.
</source>
        <extracomment>A line on standard error when the journal&apos;s last line was cut short (a write torn by a crash) and was moved out of it: the journal&apos;s path, then the file it went to.</extracomment>
        <translation>radiksa: останній рядок журналу «%1» був неповним; його перенесено до «%2».
</translation>
    </message>
    <message>
        <source>radiksa: žurnalo „%1“ paskutinė eilutė nebaigta, bet jos nepavyko perkelti į „%2“; ji palikta žurnale atskira eilute.
</source>
        <extracomment>A line on standard error when the journal&apos;s last line was cut short and could not be moved out of it: the journal&apos;s path, then the file it should have gone to.</extracomment>
        <translation>radiksa: останній рядок журналу «%1» неповний, але його не вдалося перенести до «%2»; його залишено в журналі окремим рядком.
</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>nepavyko perskaityti „%1“: %2</source>
        <translation>не вдалося прочитати «%1»: %2</translation>
    </message>
    <message>
        <source>--%1 nepaisoma: mokyklos nustatymų failas „%2“ nustato „%1“</source>
        <translation>--%1 не враховано: шкільний файл налаштувань «%2» задає «%1»</translation>
    </message>
</context>
<context>
    <name>window::ModalFileDialogs</name>
    <message>
        <source>Išsaugoti PDF</source>
        <translation>Зберегти в PDF</translation>
    </message>
    <message>
        <source>Spausdinti rezultatus</source>
        <translation>Друк результатів</translation>
    </message>
</context>
</TS>
