<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QObject</name>
    <message>
        <source>%1 (already gone)</source>
        <translation>%1 (déjà disparue)</translation>
    </message>
    <message>
        <source>%1 (changed since the run)</source>
        <translation>%1 (modifiée depuis le lot)</translation>
    </message>
    <message>
        <source>%1 (the Trash did not take it)</source>
        <translation>%1 (la corbeille ne l&apos;a pas prise)</translation>
    </message>
</context>
<context>
    <name>TFolderDialog</name>
    <message>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Chooses the folder in a folder dialog</source>
        <translation>Choisit le dossier dans une boîte de dialogue</translation>
    </message>
    <message>
        <source>&quot;*&quot; stands for any characters; letters match without regard to case. Every folder below is searched.</source>
        <translation>« * » remplace n&apos;importe quels caractères ; les lettres se comparent sans tenir compte de la casse. Tous les dossiers en dessous sont parcourus.</translation>
    </message>
    <message>
        <source>&amp;Include earlier outputs (C&lt;n&gt;_ names)</source>
        <translation>&amp;Inclure les sorties précédentes (noms C&lt;n&gt;_)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier :</translation>
    </message>
    <message>
        <source>File &amp;names:</source>
        <translation>&amp;Noms de fichiers :</translation>
    </message>
</context>
<context>
    <name>THelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Converting files through a table&lt;/h3&gt;&lt;p&gt;A conversion table (a file ending in .tbl) names, line by line, the bytes that change and what they become; its first line describes it. Every byte the table does not name passes unchanged.&lt;/p&gt;&lt;p&gt;Choose a table, put files on the list (Add file, Add folder, or drop them on the window) and click Run batch. Each file gets a converted copy in its own folder, named C, a number and _ before its name (C1_letter.txt); the number is the smallest that names no file yet. The files themselves are never changed.&lt;/p&gt;&lt;h3&gt;Where things are&lt;/h3&gt;&lt;p&gt;Settings: %1&lt;br&gt;Tables: %2&lt;br&gt;Session logs (one per start): %3&lt;/p&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;p&gt;F1 this page; Ctrl+N a new table; Enter on a table shows it; Ctrl+Shift+A adds a folder; Delete removes the file chosen; Alt and the underlined letter press a button; Ctrl+Q quits as Exit does.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Convertir des fichiers par une table&lt;/h3&gt;&lt;p&gt;Une table de conversion (un fichier en .tbl) indique, ligne par ligne, les octets qui changent et ce qu&apos;ils deviennent ; sa première ligne la décrit. Tout octet que la table ne nomme pas reste inchangé.&lt;/p&gt;&lt;p&gt;Choisissez une table, mettez des fichiers dans la liste (Ajouter un fichier, Ajouter un dossier, ou déposez-les sur la fenêtre) et cliquez sur Lancer le lot. Chaque fichier reçoit une copie convertie dans son propre dossier, nommée C, un nombre et _ devant son nom (C1_lettre.txt) ; le nombre est le plus petit qui ne nomme encore aucun fichier. Les fichiers eux-mêmes ne sont jamais modifiés.&lt;/p&gt;&lt;h3&gt;Où se trouvent les choses&lt;/h3&gt;&lt;p&gt;Réglages : %1&lt;br&gt;Tables : %2&lt;br&gt;Journaux de session (un par démarrage) : %3&lt;/p&gt;&lt;h3&gt;Touches&lt;/h3&gt;&lt;p&gt;F1 cette page ; Ctrl+N une nouvelle table ; Entrée sur une table l&apos;affiche ; Ctrl+Maj+A ajoute un dossier ; Suppr retire le fichier choisi ; Alt et la lettre soulignée pressent un bouton ; Ctrl+Q quitte comme Quitter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;Copyright (c) 2026 The Korvantile Convertor developers&lt;br&gt;Released under the MIT License: free to use, copy, change and pass on, without warranty.</source>
        <translation>Version %1&lt;br&gt;Copyright (c) 2026 The Korvantile Convertor developers&lt;br&gt;Publié sous la licence MIT : libre d&apos;utiliser, copier, modifier et transmettre, sans garantie.</translation>
    </message>
</context>
<context>
    <name>TOutputFolderDialog</name>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>&amp;beside each file</source>
        <translation>&amp;à côté de chaque fichier</translation>
    </message>
    <message>
        <source>&amp;into this folder:</source>
        <translation>&amp;dans ce dossier :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Write converted copies:</source>
        <translation>Écrire les copies converties :</translation>
    </message>
</context>
<context>
    <name>TPreviewPane</name>
    <message>
        <source>Bef&amp;ore, as:</source>
        <translation>&amp;Avant, en :</translation>
    </message>
    <message>
        <source>Af&amp;ter, as:</source>
        <translation>A&amp;près, en :</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hexa</translation>
    </message>
    <message>
        <source>%1 of %2 byte changes</source>
        <translation>%1 octet sur %2 change</translation>
    </message>
    <message>
        <source>%1 of %2 bytes change</source>
        <translation>%1 octets sur %2 changent</translation>
    </message>
    <message>
        <source>Choose a file and a table to see what the table does to it.</source>
        <translation>Choisissez un fichier et une table pour voir ce que la table en fait.</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>Lecture de %1 ...</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Likeliest</source>
        <translation>Le plus probable</translation>
    </message>
    <message>
        <source>Likeliest: %1</source>
        <translation>Le plus probable : %1</translation>
    </message>
</context>
<context>
    <name>TTableDialog</name>
    <message>
        <source>New table</source>
        <translation>Nouvelle table</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>From charset:</source>
        <translation>Du jeu de caractères :</translation>
    </message>
    <message>
        <source>To charset:</source>
        <translation>Vers le jeu de caractères :</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>Nom du &amp;fichier :</translation>
    </message>
    <message>
        <source>Yellow: the byte changes. Grey: no counterpart in the target charset, the byte passes unchanged.</source>
        <translation>Jaune : l&apos;octet change. Gris : pas d&apos;équivalent dans le jeu cible, l&apos;octet reste inchangé.</translation>
    </message>
    <message>
        <source>From charset</source>
        <translation>Du jeu de caractères</translation>
    </message>
    <message>
        <source>Filter of the From charsets</source>
        <translation>Filtre des jeux de départ</translation>
    </message>
    <message>
        <source>To charset</source>
        <translation>Vers le jeu de caractères</translation>
    </message>
    <message>
        <source>Filter of the To charsets</source>
        <translation>Filtre des jeux d&apos;arrivée</translation>
    </message>
    <message>
        <source>Shows the charsets whose names hold the text; Down or Enter chooses a match</source>
        <translation>Affiche les jeux dont le nom contient le texte ; Bas ou Entrée choisit une correspondance</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Table %1</translation>
    </message>
    <message>
        <source>Findings of the table check</source>
        <translation>Constats de la vérification</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Yellow: the byte changes.</source>
        <translation>Jaune : l&apos;octet change.</translation>
    </message>
    <message>
        <source>Byte map</source>
        <translation>Carte des octets</translation>
    </message>
    <message>
        <source>What each byte becomes: the row gives its first hex digit, the column its second</source>
        <translation>Ce que devient chaque octet : la ligne donne son premier chiffre hexadécimal, la colonne le second</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Give the table a file name without &quot;/&quot;.</source>
        <translation>Donnez à la table un nom de fichier sans « / ».</translation>
    </message>
    <message>
        <source>The tables folder holds a file named &quot;%1&quot; already: choose another name.</source>
        <translation>Le dossier des tables contient déjà un fichier « %1 » : choisissez un autre nom.</translation>
    </message>
    <message>
        <source>The table cannot be written: </source>
        <translation>La table ne peut pas être écrite : </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Available conversion tables</source>
        <translation>Tables de conversion disponibles</translation>
    </message>
    <message>
        <source>Choosing a table shows its description and lets Run batch use it. Enter shows the table, Ctrl+N makes a new one.</source>
        <translation>Choisir une table affiche sa description et la donne à Lancer le lot. Entrée affiche la table, Ctrl+N en crée une nouvelle.</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Fichiers à convertir</translation>
    </message>
    <message>
        <source>A run writes a converted copy of each file into the file&apos;s own folder. Delete removes the file chosen; Ctrl+Shift+A adds a folder.</source>
        <translation>Un lot écrit une copie convertie de chaque fichier dans son propre dossier. Suppr retire le fichier choisi ; Ctrl+Maj+A ajoute un dossier.</translation>
    </message>
    <message>
        <source>Description of the chosen table</source>
        <translation>Description de la table choisie</translation>
    </message>
    <message>
        <source>Progress of the run</source>
        <translation>Avancement du lot</translation>
    </message>
    <message>
        <source>Converts every file of the list through the chosen table</source>
        <translation>Convertit chaque fichier de la liste par la table choisie</translation>
    </message>
    <message>
        <source>Stops the run after the file being converted; pressed again, offers to abandon that file</source>
        <translation>Arrête le lot après le fichier en cours ; pressé de nouveau, propose d&apos;abandonner ce fichier</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Ferme le programme</translation>
    </message>
    <message>
        <source>Chooses files to put on the list</source>
        <translation>Choisit des fichiers à mettre dans la liste</translation>
    </message>
    <message>
        <source>Takes the chosen file off the list</source>
        <translation>Retire le fichier choisi de la liste</translation>
    </message>
    <message>
        <source>Takes every file off the list</source>
        <translation>Retire tous les fichiers de la liste</translation>
    </message>
    <message>
        <source>&amp;Add file...</source>
        <translation>&amp;Ajouter un fichier...</translation>
    </message>
    <message>
        <source>Add &amp;folder...	Ctrl+Shift+A</source>
        <translation>Ajouter un &amp;dossier...	Ctrl+Maj+A</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>&amp;Retirer le fichier</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Available Conversion Tables :</source>
        <translation>Tables de conversion disponibles :</translation>
    </message>
    <message>
        <source>Files to convert :</source>
        <translation>Fichiers à convertir :</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Run &amp;batch</source>
        <translation>&amp;Lancer le lot</translation>
    </message>
    <message>
        <source>&amp;Add file</source>
        <translation>&amp;Ajouter un fichier</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>Converter could not find any tables to use!</source>
        <translation>Le convertisseur n&apos;a trouvé aucune table à utiliser !</translation>
    </message>
    <message>
        <source>Install tables before running the software.</source>
        <translation>Installez des tables avant d&apos;utiliser le logiciel.</translation>
    </message>
    <message>
        <source>&amp;New table...</source>
        <translation>&amp;Nouvelle table...</translation>
    </message>
    <message>
        <source>&amp;Show table</source>
        <translation>&amp;Afficher la table</translation>
    </message>
    <message>
        <source>&amp;Move this run&apos;s copies to the Trash	Ctrl+Z</source>
        <translation>&amp;Mettre les copies de ce lot à la corbeille	Ctrl+Z</translation>
    </message>
    <message>
        <source>Pre&amp;view (F3)</source>
        <translation>A&amp;perçu (F3)</translation>
    </message>
    <message>
        <source>Show the start of the chosen file before and after the chosen table</source>
        <translation>Montre le début du fichier choisi avant et après la table choisie</translation>
    </message>
    <message>
        <source>&amp;Output folder...</source>
        <translation>&amp;Dossier de sortie...</translation>
    </message>
    <message>
        <source>&amp;Undo run</source>
        <translation>A&amp;nnuler le lot</translation>
    </message>
    <message>
        <source>Move this run&apos;s copies to the Trash (Ctrl+Z)</source>
        <translation>Met les copies de ce lot à la corbeille (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Converted copies go beside each file</source>
        <translation>Les copies converties vont à côté de chaque fichier</translation>
    </message>
    <message>
        <source>Converted copies go into %1</source>
        <translation>Les copies converties vont dans %1</translation>
    </message>
    <message>
        <source>1 copy moved to the Trash</source>
        <translation>1 copie mise à la corbeille</translation>
    </message>
    <message>
        <source>%1 copies moved to the Trash</source>
        <translation>%1 copies mises à la corbeille</translation>
    </message>
    <message>
        <source>These copies were left where they are:
%1</source>
        <translation>Ces copies sont restées où elles sont :
%1</translation>
    </message>
    <message>
        <source>Put files on the list to run the batch</source>
        <translation>Mettez des fichiers dans la liste pour lancer le lot</translation>
    </message>
    <message>
        <source>Choose a table to run again</source>
        <translation>Choisissez une table pour relancer</translation>
    </message>
    <message>
        <source>Choose a table to run the batch</source>
        <translation>Choisissez une table pour lancer le lot</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>1 fichier converti</translation>
    </message>
    <message>
        <source>%1 files converted</source>
        <translation>%1 fichiers convertis</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 en échec</translation>
    </message>
    <message>
        <source>, %1 abandoned</source>
        <translation>, %1 abandonné(s)</translation>
    </message>
    <message>
        <source>, %1 aborted</source>
        <translation>, %1 interrompu(s)</translation>
    </message>
</context>
</TS>
