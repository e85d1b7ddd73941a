<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>%1 (already gone)</source>
        <translation>%1 (schon fort)</translation>
    </message>
    <message>
        <source>%1 (changed since the run)</source>
        <translation>%1 (seit dem Lauf geändert)</translation>
    </message>
    <message>
        <source>%1 (the Trash did not take it)</source>
        <translation>%1 (der Papierkorb nahm sie nicht an)</translation>
    </message>
</context>
<context>
    <name>TFolderDialog</name>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Chooses the folder in a folder dialog</source>
        <translation>Wählt den Ordner in einem Ordnerdialog</translation>
    </message>
    <message>
        <source>&quot;*&quot; stands for any characters; letters match without regard to case. Every folder below is searched.</source>
        <translation>„*“ steht für beliebige Zeichen; Buchstaben passen ohne Rücksicht auf Groß- und Kleinschreibung. Jeder Ordner darunter wird durchsucht.</translation>
    </message>
    <message>
        <source>&amp;Include earlier outputs (C&lt;n&gt;_ names)</source>
        <translation>Frühere Ausgaben e&amp;inschließen (Namen C&lt;n&gt;_)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>File &amp;names:</source>
        <translation>Datei&amp;namen:</translation>
    </message>
</context>
<context>
    <name>THelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Converting files through a table&lt;/h3&gt;&lt;p&gt;A conversion table (a file ending in .tbl) names, line by line, the bytes that change and what they become; its first line describes it. Every byte the table does not name passes unchanged.&lt;/p&gt;&lt;p&gt;Choose a table, put files on the list (Add file, Add folder, or drop them on the window) and click Run batch. Each file gets a converted copy in its own folder, named C, a number and _ before its name (C1_letter.txt); the number is the smallest that names no file yet. The files themselves are never changed.&lt;/p&gt;&lt;h3&gt;Where things are&lt;/h3&gt;&lt;p&gt;Settings: %1&lt;br&gt;Tables: %2&lt;br&gt;Session logs (one per start): %3&lt;/p&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;p&gt;F1 this page; Ctrl+N a new table; Enter on a table shows it; Ctrl+Shift+A adds a folder; Delete removes the file chosen; Alt and the underlined letter press a button; Ctrl+Q quits as Exit does.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Dateien über eine Tabelle umwandeln&lt;/h3&gt;&lt;p&gt;Eine Umwandlungstabelle (eine Datei, die auf .tbl endet) nennt Zeile für Zeile die Bytes, die sich ändern, und was aus ihnen wird; ihre erste Zeile beschreibt sie. Jedes Byte, das die Tabelle nicht nennt, bleibt unverändert.&lt;/p&gt;&lt;p&gt;Wählen Sie eine Tabelle, setzen Sie Dateien auf die Liste (Datei hinzufügen, Ordner hinzufügen oder auf das Fenster ziehen) und klicken Sie auf Stapel starten. Jede Datei erhält eine umgewandelte Kopie in ihrem eigenen Ordner, benannt mit C, einer Zahl und _ vor ihrem Namen (C1_brief.txt); die Zahl ist die kleinste, die noch keine Datei benennt. Die Dateien selbst werden nie verändert.&lt;/p&gt;&lt;h3&gt;Wo alles liegt&lt;/h3&gt;&lt;p&gt;Einstellungen: %1&lt;br&gt;Tabellen: %2&lt;br&gt;Sitzungsprotokolle (eines je Start): %3&lt;/p&gt;&lt;h3&gt;Tasten&lt;/h3&gt;&lt;p&gt;F1 diese Seite; Strg+N eine neue Tabelle; Eingabe auf einer Tabelle zeigt sie; Strg+Umschalt+A fügt einen Ordner hinzu; Entf entfernt die gewählte Datei; Alt und der unterstrichene Buchstabe drücken eine Schaltfläche; Strg+Q beendet wie Beenden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;Copyright (c) 2026 The Korvantile Convertor developers&lt;br&gt;Released under the MIT License: free to use, copy, change and pass on, without warranty.</source>
        <translation>Version %1&lt;br&gt;Copyright (c) 2026 The Korvantile Convertor developers&lt;br&gt;Veröffentlicht unter der MIT-Lizenz: frei zu nutzen, zu kopieren, zu ändern und weiterzugeben, ohne Gewährleistung.</translation>
    </message>
</context>
<context>
    <name>TOutputFolderDialog</name>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>&amp;beside each file</source>
        <translation>&amp;neben jede Datei</translation>
    </message>
    <message>
        <source>&amp;into this folder:</source>
        <translation>&amp;in diesen Ordner:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Den Ordner wählen</translation>
    </message>
    <message>
        <source>Write converted copies:</source>
        <translation>Umgewandelte Kopien schreiben:</translation>
    </message>
</context>
<context>
    <name>TPreviewPane</name>
    <message>
        <source>Bef&amp;ore, as:</source>
        <translation>&amp;Vorher, als:</translation>
    </message>
    <message>
        <source>Af&amp;ter, as:</source>
        <translation>&amp;Nachher, als:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>%1 of %2 byte changes</source>
        <translation>%1 von %2 Byte ändert sich</translation>
    </message>
    <message>
        <source>%1 of %2 bytes change</source>
        <translation>%1 von %2 Bytes ändern sich</translation>
    </message>
    <message>
        <source>Choose a file and a table to see what the table does to it.</source>
        <translation>Wählen Sie eine Datei und eine Tabelle, um zu sehen, was die Tabelle aus ihr macht.</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>%1 wird gelesen ...</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Likeliest</source>
        <translation>Wahrscheinlichster</translation>
    </message>
    <message>
        <source>Likeliest: %1</source>
        <translation>Wahrscheinlichster: %1</translation>
    </message>
</context>
<context>
    <name>TTableDialog</name>
    <message>
        <source>New table</source>
        <translation>Neue Tabelle</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>From charset:</source>
        <translation>Von Zeichensatz:</translation>
    </message>
    <message>
        <source>To charset:</source>
        <translation>Nach Zeichensatz:</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>&amp;Dateiname:</translation>
    </message>
    <message>
        <source>Yellow: the byte changes. Grey: no counterpart in the target charset, the byte passes unchanged.</source>
        <translation>Gelb: das Byte ändert sich. Grau: keine Entsprechung im Zielzeichensatz, das Byte bleibt unverändert.</translation>
    </message>
    <message>
        <source>From charset</source>
        <translation>Von Zeichensatz</translation>
    </message>
    <message>
        <source>Filter of the From charsets</source>
        <translation>Filter der Ausgangszeichensätze</translation>
    </message>
    <message>
        <source>To charset</source>
        <translation>Nach Zeichensatz</translation>
    </message>
    <message>
        <source>Filter of the To charsets</source>
        <translation>Filter der Zielzeichensätze</translation>
    </message>
    <message>
        <source>Shows the charsets whose names hold the text; Down or Enter chooses a match</source>
        <translation>Zeigt die Zeichensätze, deren Namen den Text enthalten; Pfeil nach unten oder Eingabe wählt einen Treffer</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Tabelle %1</translation>
    </message>
    <message>
        <source>Findings of the table check</source>
        <translation>Befunde der Tabellenprüfung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Yellow: the byte changes.</source>
        <translation>Gelb: das Byte ändert sich.</translation>
    </message>
    <message>
        <source>Byte map</source>
        <translation>Bytezuordnung</translation>
    </message>
    <message>
        <source>What each byte becomes: the row gives its first hex digit, the column its second</source>
        <translation>Was aus jedem Byte wird: die Zeile gibt seine erste Hexziffer, die Spalte seine zweite</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Give the table a file name without &quot;/&quot;.</source>
        <translation>Geben Sie der Tabelle einen Dateinamen ohne „/“.</translation>
    </message>
    <message>
        <source>The tables folder holds a file named &quot;%1&quot; already: choose another name.</source>
        <translation>Der Tabellenordner enthält schon eine Datei „%1“: wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The table cannot be written: </source>
        <translation>Die Tabelle kann nicht geschrieben werden: </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Available conversion tables</source>
        <translation>Verfügbare Umwandlungstabellen</translation>
    </message>
    <message>
        <source>Choosing a table shows its description and lets Run batch use it. Enter shows the table, Ctrl+N makes a new one.</source>
        <translation>Die Wahl einer Tabelle zeigt ihre Beschreibung, und Stapel starten verwendet sie. Eingabe zeigt die Tabelle, Strg+N legt eine neue an.</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Umzuwandelnde Dateien</translation>
    </message>
    <message>
        <source>A run writes a converted copy of each file into the file&apos;s own folder. Delete removes the file chosen; Ctrl+Shift+A adds a folder.</source>
        <translation>Ein Lauf schreibt eine umgewandelte Kopie jeder Datei in ihren eigenen Ordner. Entf entfernt die gewählte Datei; Strg+Umschalt+A fügt einen Ordner hinzu.</translation>
    </message>
    <message>
        <source>Description of the chosen table</source>
        <translation>Beschreibung der gewählten Tabelle</translation>
    </message>
    <message>
        <source>Progress of the run</source>
        <translation>Fortschritt des Laufs</translation>
    </message>
    <message>
        <source>Converts every file of the list through the chosen table</source>
        <translation>Wandelt jede Datei der Liste mit der gewählten Tabelle um</translation>
    </message>
    <message>
        <source>Stops the run after the file being converted; pressed again, offers to abandon that file</source>
        <translation>Hält den Lauf nach der gerade umgewandelten Datei an; erneut gedrückt, bietet an, diese Datei abzubrechen</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Schließt das Programm</translation>
    </message>
    <message>
        <source>Chooses files to put on the list</source>
        <translation>Wählt Dateien für die Liste</translation>
    </message>
    <message>
        <source>Takes the chosen file off the list</source>
        <translation>Nimmt die gewählte Datei von der Liste</translation>
    </message>
    <message>
        <source>Takes every file off the list</source>
        <translation>Nimmt alle Dateien von der Liste</translation>
    </message>
    <message>
        <source>&amp;Add file...</source>
        <translation>Datei &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Add &amp;folder...	Ctrl+Shift+A</source>
        <translation>&amp;Ordner hinzufügen...	Strg+Umschalt+A</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>Datei &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Available Conversion Tables :</source>
        <translation>Verfügbare Umwandlungstabellen:</translation>
    </message>
    <message>
        <source>Files to convert :</source>
        <translation>Umzuwandelnde Dateien:</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Run &amp;batch</source>
        <translation>Stapel &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Add file</source>
        <translation>Datei &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Converter could not find any tables to use!</source>
        <translation>Der Konverter hat keine Tabellen gefunden!</translation>
    </message>
    <message>
        <source>Install tables before running the software.</source>
        <translation>Installieren Sie Tabellen, bevor Sie das Programm verwenden.</translation>
    </message>
    <message>
        <source>&amp;New table...</source>
        <translation>&amp;Neue Tabelle...</translation>
    </message>
    <message>
        <source>&amp;Show table</source>
        <translation>Tabelle &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Move this run&apos;s copies to the Trash	Ctrl+Z</source>
        <translation>Die Kopien dieses Laufs in den Papierkorb &amp;verschieben	Strg+Z</translation>
    </message>
    <message>
        <source>Pre&amp;view (F3)</source>
        <translation>&amp;Vorschau (F3)</translation>
    </message>
    <message>
        <source>Show the start of the chosen file before and after the chosen table</source>
        <translation>Zeigt den Anfang der gewählten Datei vor und nach der gewählten Tabelle</translation>
    </message>
    <message>
        <source>&amp;Output folder...</source>
        <translation>&amp;Ausgabeordner...</translation>
    </message>
    <message>
        <source>&amp;Undo run</source>
        <translation>Lauf &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>Move this run&apos;s copies to the Trash (Ctrl+Z)</source>
        <translation>Verschiebt die Kopien dieses Laufs in den Papierkorb (Strg+Z)</translation>
    </message>
    <message>
        <source>Converted copies go beside each file</source>
        <translation>Umgewandelte Kopien kommen neben jede Datei</translation>
    </message>
    <message>
        <source>Converted copies go into %1</source>
        <translation>Umgewandelte Kopien kommen nach %1</translation>
    </message>
    <message>
        <source>1 copy moved to the Trash</source>
        <translation>1 Kopie in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>%1 copies moved to the Trash</source>
        <translation>%1 Kopien in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>These copies were left where they are:
%1</source>
        <translation>Diese Kopien blieben, wo sie sind:
%1</translation>
    </message>
    <message>
        <source>Put files on the list to run the batch</source>
        <translation>Setzen Sie Dateien auf die Liste, um den Stapel zu starten</translation>
    </message>
    <message>
        <source>Choose a table to run again</source>
        <translation>Wählen Sie eine Tabelle, um erneut zu starten</translation>
    </message>
    <message>
        <source>Choose a table to run the batch</source>
        <translation>Wählen Sie eine Tabelle, um den Stapel zu starten</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>1 Datei umgewandelt</translation>
    </message>
    <message>
        <source>%1 files converted</source>
        <translation>%1 Dateien umgewandelt</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>, %1 abandoned</source>
        <translation>, %1 aufgegeben</translation>
    </message>
    <message>
        <source>, %1 aborted</source>
        <translation>, %1 abgebrochen</translation>
    </message>
</context>
</TS>
