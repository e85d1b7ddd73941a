<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>%1 (already gone)</source>
        <translation>%1 (уже нет)</translation>
    </message>
    <message>
        <source>%1 (changed since the run)</source>
        <translation>%1 (изменён после запуска)</translation>
    </message>
    <message>
        <source>%1 (the Trash did not take it)</source>
        <translation>%1 (корзина его не приняла)</translation>
    </message>
</context>
<context>
    <name>TFolderDialog</name>
    <message>
        <source>Add folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>Chooses the folder in a folder dialog</source>
        <translation>Выбирает папку в диалоге выбора папки</translation>
    </message>
    <message>
        <source>&quot;*&quot; stands for any characters; letters match without regard to case. Every folder below is searched.</source>
        <translation>«*» означает любые символы; буквы сравниваются без учёта регистра. Просматриваются все вложенные папки.</translation>
    </message>
    <message>
        <source>&amp;Include earlier outputs (C&lt;n&gt;_ names)</source>
        <translation>&amp;Включать прежние результаты (имена C&lt;n&gt;_)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Папка:</translation>
    </message>
    <message>
        <source>File &amp;names:</source>
        <translation>&amp;Имена файлов:</translation>
    </message>
</context>
<context>
    <name>THelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Converting files through a table&lt;/h3&gt;&lt;p&gt;A conversion table (a file ending in .tbl) names, line by line, the bytes that change and what they become; its first line describes it. Every byte the table does not name passes unchanged.&lt;/p&gt;&lt;p&gt;Choose a table, put files on the list (Add file, Add folder, or drop them on the window) and click Run batch. Each file gets a converted copy in its own folder, named C, a number and _ before its name (C1_letter.txt); the number is the smallest that names no file yet. The files themselves are never changed.&lt;/p&gt;&lt;h3&gt;Where things are&lt;/h3&gt;&lt;p&gt;Settings: %1&lt;br&gt;Tables: %2&lt;br&gt;Session logs (one per start): %3&lt;/p&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;p&gt;F1 this page; Ctrl+N a new table; Enter on a table shows it; Ctrl+Shift+A adds a folder; Delete removes the file chosen; Alt and the underlined letter press a button; Ctrl+Q quits as Exit does.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Преобразование файлов по таблице&lt;/h3&gt;&lt;p&gt;Таблица преобразования (файл с окончанием .tbl) перечисляет построчно байты, которые меняются, и во что они превращаются; её первая строка — описание. Каждый байт, не названный в таблице, остаётся без изменений.&lt;/p&gt;&lt;p&gt;Выберите таблицу, добавьте файлы в список (Добавить файл, Добавить папку или перетащите их на окно) и нажмите «Запустить пакет». Каждый файл получает преобразованную копию в своей папке с именем из C, числа и _ перед его именем (C1_письмо.txt); число — наименьшее, при котором такого файла ещё нет. Сами файлы никогда не изменяются.&lt;/p&gt;&lt;h3&gt;Где что лежит&lt;/h3&gt;&lt;p&gt;Настройки: %1&lt;br&gt;Таблицы: %2&lt;br&gt;Журналы сеансов (по одному на запуск): %3&lt;/p&gt;&lt;h3&gt;Клавиши&lt;/h3&gt;&lt;p&gt;F1 — эта страница; Ctrl+N — новая таблица; Enter на таблице показывает её; Ctrl+Shift+A добавляет папку; Delete убирает выбранный файл; Alt и подчёркнутая буква нажимают кнопку; Ctrl+Q выходит, как «Выход».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О про&amp;грамме</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version %1&lt;br&gt;Copyright (c) 2026 The Korvantile Convertor developers&lt;br&gt;Released under the MIT License: free to use, copy, change and pass on, without warranty.</source>
        <translation>Версия %1&lt;br&gt;Copyright (c) 2026 The Korvantile Convertor developers&lt;br&gt;Распространяется по лицензии MIT: можно свободно использовать, копировать, изменять и передавать, без гарантий.</translation>
    </message>
</context>
<context>
    <name>TOutputFolderDialog</name>
    <message>
        <source>Output folder</source>
        <translation>Папка для копий</translation>
    </message>
    <message>
        <source>&amp;beside each file</source>
        <translation>&amp;рядом с каждым файлом</translation>
    </message>
    <message>
        <source>&amp;into this folder:</source>
        <translation>&amp;в эту папку:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Write converted copies:</source>
        <translation>Записывать преобразованные копии:</translation>
    </message>
</context>
<context>
    <name>TPreviewPane</name>
    <message>
        <source>Bef&amp;ore, as:</source>
        <translation>&amp;До, как:</translation>
    </message>
    <message>
        <source>Af&amp;ter, as:</source>
        <translation>&amp;После, как:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>%1 of %2 byte changes</source>
        <translation>%1 из %2 байт меняется</translation>
    </message>
    <message>
        <source>%1 of %2 bytes change</source>
        <translation>%1 из %2 байт меняются</translation>
    </message>
    <message>
        <source>Choose a file and a table to see what the table does to it.</source>
        <translation>Выберите файл и таблицу, чтобы увидеть, что таблица с ним сделает.</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>Чтение %1 ...</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>Likeliest</source>
        <translation>Наиболее вероятная</translation>
    </message>
    <message>
        <source>Likeliest: %1</source>
        <translation>Наиболее вероятная: %1</translation>
    </message>
</context>
<context>
    <name>TTableDialog</name>
    <message>
        <source>New table</source>
        <translation>Новая таблица</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>From charset:</source>
        <translation>Из кодировки:</translation>
    </message>
    <message>
        <source>To charset:</source>
        <translation>В кодировку:</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <source>Yellow: the byte changes. Grey: no counterpart in the target charset, the byte passes unchanged.</source>
        <translation>Жёлтый: байт меняется. Серый: в целевой кодировке нет соответствия, байт остаётся без изменений.</translation>
    </message>
    <message>
        <source>From charset</source>
        <translation>Из кодировки</translation>
    </message>
    <message>
        <source>Filter of the From charsets</source>
        <translation>Фильтр исходных кодировок</translation>
    </message>
    <message>
        <source>To charset</source>
        <translation>В кодировку</translation>
    </message>
    <message>
        <source>Filter of the To charsets</source>
        <translation>Фильтр целевых кодировок</translation>
    </message>
    <message>
        <source>Shows the charsets whose names hold the text; Down or Enter chooses a match</source>
        <translation>Показывает кодировки, в имени которых есть этот текст; стрелка вниз или Enter выбирает совпадение</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Таблица %1</translation>
    </message>
    <message>
        <source>Findings of the table check</source>
        <translation>Результаты проверки таблицы</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Yellow: the byte changes.</source>
        <translation>Жёлтый: байт меняется.</translation>
    </message>
    <message>
        <source>Byte map</source>
        <translation>Карта байтов</translation>
    </message>
    <message>
        <source>What each byte becomes: the row gives its first hex digit, the column its second</source>
        <translation>Во что превращается каждый байт: строка — первая шестнадцатеричная цифра, столбец — вторая</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Give the table a file name without &quot;/&quot;.</source>
        <translation>Дайте таблице имя файла без «/».</translation>
    </message>
    <message>
        <source>The tables folder holds a file named &quot;%1&quot; already: choose another name.</source>
        <translation>В папке таблиц уже есть файл «%1»: выберите другое имя.</translation>
    </message>
    <message>
        <source>The table cannot be written: </source>
        <translation>Таблицу нельзя записать: </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Available conversion tables</source>
        <translation>Доступные таблицы преобразования</translation>
    </message>
    <message>
        <source>Choosing a table shows its description and lets Run batch use it. Enter shows the table, Ctrl+N makes a new one.</source>
        <translation>Выбор таблицы показывает её описание, и «Запустить пакет» будет её использовать. Enter показывает таблицу, Ctrl+N создаёт новую.</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Файлы для преобразования</translation>
    </message>
    <message>
        <source>A run writes a converted copy of each file into the file&apos;s own folder. Delete removes the file chosen; Ctrl+Shift+A adds a folder.</source>
        <translation>Запуск записывает преобразованную копию каждого файла в его собственную папку. Delete убирает выбранный файл; Ctrl+Shift+A добавляет папку.</translation>
    </message>
    <message>
        <source>Description of the chosen table</source>
        <translation>Описание выбранной таблицы</translation>
    </message>
    <message>
        <source>Progress of the run</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Converts every file of the list through the chosen table</source>
        <translation>Преобразует каждый файл списка по выбранной таблице</translation>
    </message>
    <message>
        <source>Stops the run after the file being converted; pressed again, offers to abandon that file</source>
        <translation>Останавливает запуск после текущего файла; при повторном нажатии предлагает прервать этот файл</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Закрывает программу</translation>
    </message>
    <message>
        <source>Chooses files to put on the list</source>
        <translation>Выбирает файлы для списка</translation>
    </message>
    <message>
        <source>Takes the chosen file off the list</source>
        <translation>Убирает выбранный файл из списка</translation>
    </message>
    <message>
        <source>Takes every file off the list</source>
        <translation>Убирает все файлы из списка</translation>
    </message>
    <message>
        <source>&amp;Add file...</source>
        <translation>&amp;Добавить файл...</translation>
    </message>
    <message>
        <source>Add &amp;folder...	Ctrl+Shift+A</source>
        <translation>Добавить &amp;папку...	Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>&amp;Remove file</source>
        <translation>&amp;Убрать файл</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О про&amp;грамме</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Available Conversion Tables :</source>
        <translation>Доступные таблицы преобразования:</translation>
    </message>
    <message>
        <source>Files to convert :</source>
        <translation>Файлы для преобразования:</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Run &amp;batch</source>
        <translation>&amp;Запустить пакет</translation>
    </message>
    <message>
        <source>&amp;Add file</source>
        <translation>&amp;Добавить файл</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>Converter could not find any tables to use!</source>
        <translation>Конвертер не нашёл ни одной таблицы!</translation>
    </message>
    <message>
        <source>Install tables before running the software.</source>
        <translation>Установите таблицы перед работой с программой.</translation>
    </message>
    <message>
        <source>&amp;New table...</source>
        <translation>&amp;Новая таблица...</translation>
    </message>
    <message>
        <source>&amp;Show table</source>
        <translation>&amp;Показать таблицу</translation>
    </message>
    <message>
        <source>&amp;Move this run&apos;s copies to the Trash	Ctrl+Z</source>
        <translation>&amp;Переместить копии этого запуска в корзину	Ctrl+Z</translation>
    </message>
    <message>
        <source>Pre&amp;view (F3)</source>
        <translation>Про&amp;смотр (F3)</translation>
    </message>
    <message>
        <source>Show the start of the chosen file before and after the chosen table</source>
        <translation>Показывает начало выбранного файла до и после выбранной таблицы</translation>
    </message>
    <message>
        <source>&amp;Output folder...</source>
        <translation>Папка &amp;копий...</translation>
    </message>
    <message>
        <source>&amp;Undo run</source>
        <translation>&amp;Отменить запуск</translation>
    </message>
    <message>
        <source>Move this run&apos;s copies to the Trash (Ctrl+Z)</source>
        <translation>Перемещает копии этого запуска в корзину (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Converted copies go beside each file</source>
        <translation>Преобразованные копии ложатся рядом с каждым файлом</translation>
    </message>
    <message>
        <source>Converted copies go into %1</source>
        <translation>Преобразованные копии ложатся в %1</translation>
    </message>
    <message>
        <source>1 copy moved to the Trash</source>
        <translation>1 копия перемещена в корзину</translation>
    </message>
    <message>
        <source>%1 copies moved to the Trash</source>
        <translation>Копий перемещено в корзину: %1</translation>
    </message>
    <message>
        <source>These copies were left where they are:
%1</source>
        <translation>Эти копии остались на месте:
%1</translation>
    </message>
    <message>
        <source>Put files on the list to run the batch</source>
        <translation>Добавьте файлы в список, чтобы запустить пакет</translation>
    </message>
    <message>
        <source>Choose a table to run again</source>
        <translation>Выберите таблицу, чтобы запустить снова</translation>
    </message>
    <message>
        <source>Choose a table to run the batch</source>
        <translation>Выберите таблицу, чтобы запустить пакет</translation>
    </message>
    <message>
        <source>1 file converted</source>
        <translation>Преобразован 1 файл</translation>
    </message>
    <message>
        <source>%1 files converted</source>
        <translation>Преобразовано файлов: %1</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, с ошибкой: %1</translation>
    </message>
    <message>
        <source>, %1 abandoned</source>
        <translation>, брошено: %1</translation>
    </message>
    <message>
        <source>, %1 aborted</source>
        <translation>, прервано: %1</translation>
    </message>
</context>
</TS>
