<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Diskas</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Aplankas</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nežinomas</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Užduotis</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Užduoties valdymas</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Spausdinimo laikas:</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Apmokėjimo informacija:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Užduoties pirmenybė:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Antraštiniai puslapiai</translation>
    </message>
    <message>
        <source>End:</source>
        <comment>Banner page at end</comment>
        <translation>Pabaigoje:</translation>
    </message>
    <message>
        <source>Start:</source>
        <comment>Banner page at start</comment>
        <translation>Pradžioje:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Spausdinti iš karto</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Sulaikyti neribotai</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Dieną (06:00–17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Naktį (18:00–05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Antrąja pamaina (16:00–23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Trečiąja pamaina (00:00–07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Savaitgalį (šeštadienį–sekmadienį)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Nurodytu laiku</translation>
    </message>
    <message>
        <source>None</source>
        <comment>CUPS Banner page</comment>
        <translation>Nėra</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>CUPS Banner page</comment>
        <translation>Standartinis</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <comment>CUPS Banner page</comment>
        <translation>Neslaptas</translation>
    </message>
    <message>
        <source>Confidential</source>
        <comment>CUPS Banner page</comment>
        <translation>Konfidencialus</translation>
    </message>
    <message>
        <source>Classified</source>
        <comment>CUPS Banner page</comment>
        <translation>Riboto naudojimo</translation>
    </message>
    <message>
        <source>Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Slaptas</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <comment>CUPS Banner page</comment>
        <translation>Visiškai slaptas</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Sidebar</source>
        <translation>Šoninė juosta</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Vietų ir žymelių sąrašas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Failai</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Date Modified</source>
        <translatorcomment>Qt&apos;s own &quot;Modifikavimo data&quot; is cut short by its column.</translatorcomment>
        <translation>Pakeista</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Page Layout</source>
        <translation>Puslapių išdėstymas</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Puslapių tvarka:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Puslapių lape:</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Pikos (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Didoto punktai (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Ciceronai (CC)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pasirinktinis</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>A0</source>
        <translation>A0</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>A7</source>
        <translation>A7</translation>
    </message>
    <message>
        <source>A8</source>
        <translation>A8</translation>
    </message>
    <message>
        <source>A9</source>
        <translation>A9</translation>
    </message>
    <message>
        <source>A10</source>
        <translation>A10</translation>
    </message>
    <message>
        <source>B0</source>
        <translation>B0</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>B5</translation>
    </message>
    <message>
        <source>B6</source>
        <translation>B6</translation>
    </message>
    <message>
        <source>B7</source>
        <translation>B7</translation>
    </message>
    <message>
        <source>B8</source>
        <translation>B8</translation>
    </message>
    <message>
        <source>B9</source>
        <translation>B9</translation>
    </message>
    <message>
        <source>B10</source>
        <translation>B10</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Letter / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Ledger / ANSI B</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tabloid / ANSI B</translation>
    </message>
    <message>
        <source>A3 Extra</source>
        <translation>A3 Extra</translation>
    </message>
    <message>
        <source>A4 Extra</source>
        <translation>A4 Extra</translation>
    </message>
    <message>
        <source>A4 Plus</source>
        <translation>A4 Plus</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 Small</translation>
    </message>
    <message>
        <source>A5 Extra</source>
        <translation>A5 Extra</translation>
    </message>
    <message>
        <source>B5 Extra</source>
        <translation>B5 Extra</translation>
    </message>
    <message>
        <source>JIS B0</source>
        <translation>JIS B0</translation>
    </message>
    <message>
        <source>JIS B1</source>
        <translation>JIS B1</translation>
    </message>
    <message>
        <source>JIS B2</source>
        <translation>JIS B2</translation>
    </message>
    <message>
        <source>JIS B3</source>
        <translation>JIS B3</translation>
    </message>
    <message>
        <source>JIS B4</source>
        <translation>JIS B4</translation>
    </message>
    <message>
        <source>JIS B5</source>
        <translation>JIS B5</translation>
    </message>
    <message>
        <source>JIS B6</source>
        <translation>JIS B6</translation>
    </message>
    <message>
        <source>JIS B7</source>
        <translation>JIS B7</translation>
    </message>
    <message>
        <source>JIS B8</source>
        <translation>JIS B8</translation>
    </message>
    <message>
        <source>JIS B9</source>
        <translation>JIS B9</translation>
    </message>
    <message>
        <source>JIS B10</source>
        <translation>JIS B10</translation>
    </message>
    <message>
        <source>ANSI C</source>
        <translation>ANSI C</translation>
    </message>
    <message>
        <source>ANSI D</source>
        <translation>ANSI D</translation>
    </message>
    <message>
        <source>ANSI E</source>
        <translation>ANSI E</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Legal Extra</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Letter Extra</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Letter Plus</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Letter Small</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tabloid Extra</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>Super A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>Super B</translation>
    </message>
    <message>
        <source>PRC 16K</source>
        <translation>PRC 16K</translation>
    </message>
    <message>
        <source>PRC 32K</source>
        <translation>PRC 32K</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Executive (7,5 × 10 col.)</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 × 10,5 col.)</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8,27 × 13 col.)</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 × %2 col.</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K didelis</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Atvirukas</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Dvigubas atvirukas</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>JAV sulankstomas (14,875 × 11 col.)</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Vokiškas sulankstomas (8,5 × 12 col.)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Vokiškas sulankstomas Legal (8,5 × 13 col.)</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Kvietimo vokas</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Itališkas vokas</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Asmeninis vokas</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Architektūrinis A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Architektūrinis B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Architektūrinis C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Architektūrinis D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Architektūrinis E</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Vokas C5</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Vokas DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Vokas B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Vokas B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Vokas B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Vokas C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Vokas C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Vokas C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Vokas C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Vokas C4</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Vokas C6</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Vokas C65</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Vokas C7</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Vokas Monarch</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Vokas Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Vokas Chou 4</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Vokas Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Vokas Kaku 3</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Vokas PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Vokas PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Vokas PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Vokas PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Vokas PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Vokas PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Vokas PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Vokas PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Vokas PRC 9</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Vokas PRC 10</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>JAV vokas Nr. 9</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>JAV vokas Nr. 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>JAV vokas Nr. 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>JAV vokas Nr. 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>JAV vokas Nr. 14</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Įrašyti visus</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Taip</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Taip &amp;viskam</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e viskam</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Nutraukti</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Kartoti bandymą</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Nepaisyti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Pritaikyti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atkurti</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Atkurti numatytąsias reikšmes</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Neįrašyti</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Write PDF file</source>
        <translation>įrašyti PDF failą</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Visi puslapiai</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Nelyginiai puslapiai</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Lyginiai puslapiai</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Iš kairės į dešinę, iš viršaus į apačią</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Iš kairės į dešinę, iš apačios į viršų</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Iš dešinės į kairę, iš apačios į viršų</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Iš dešinės į kairę, iš viršaus į apačią</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Iš apačios į viršų, iš kairės į dešinę</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Iš apačios į viršų, iš dešinės į kairę</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Iš viršaus į apačią, iš kairės į dešinę</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Iš viršaus į apačią, iš dešinės į kairę</translation>
    </message>
    <message>
        <source>1 (1x1)</source>
        <translation>1 (1×1)</translation>
    </message>
    <message>
        <source>2 (2x1)</source>
        <translation>2 (2×1)</translation>
    </message>
    <message>
        <source>4 (2x2)</source>
        <translation>4 (2×2)</translation>
    </message>
    <message>
        <source>6 (2x3)</source>
        <translation>6 (2×3)</translation>
    </message>
    <message>
        <source>9 (3x3)</source>
        <translation>9 (3×3)</translation>
    </message>
    <message>
        <source>16 (4x4)</source>
        <translation>16 (4×4)</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Spausdintuvo nuostatos</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Užduoties parinktys</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Kai kurios parinktys nesuderinamos. Pataisykite jas.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>Puslapiai</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Nurodykite puslapius ar jų rėžius, atskirtus kableliais. Rėžis – du skaičiai, atskirti brūkšneliu. Pvz., 3,5-7,9 spausdina 3, 5, 6, 7 ir 9 puslapius.</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Puslapių rinkinys:</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Dvipusis spausdinimas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Įrišti per ilgąją kraštinę</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Įrišti per trumpąją kraštinę</translation>
    </message>
</context>
</TS>
