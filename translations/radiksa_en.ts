<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="lt">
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
        <translation>After 4 retries the grade drops by 1 point, after 7 by 2</translation>
    </message>
    <message>
        <source>&amp;Spręsiu kitą</source>
        <translation>&amp;Skip</translation>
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
