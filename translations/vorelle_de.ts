<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccuracyPlot</name>
    <message>
        <source>Week (from Monday); the number above a point is the chords answered that week; a dashed line: the highest level practised changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy per week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week of %1: %2% of %3 chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, highest level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarExcerpt</name>
    <message>
        <source>The progression has no bar %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BareFileName</name>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a folder separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckResultLine</name>
    <message>
        <source>The first chord sets the key and is not scored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckedFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a symbolic link, which is never written through; remove it or choose another name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfusionHeatmap</name>
    <message>
        <source>Confusions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows: the chord played. Columns: the chord answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 never played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no single chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered as %2, none of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered as %2, %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, too few answers to tell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfusionLegend</name>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;other&quot;: a bar left blank, or an answer that names no single chord (such as a quality that is not the chord&apos;s own)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each cell is shaded by its share of the chord played, dark for a few, yellow for all; blank: none; grey: fewer than %1 answers; outlined: the right answer. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>a legend entry: a cell of no answers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>under %1 answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfusionTable</name>
    <message>
        <source>other</source>
        <extracomment>the column of answers that name no single chord</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered as no single chord: %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered as %2: %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>The answers could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers could not be read: the record is damaged (its answers repeat)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvExportDialog</name>
    <message>
        <source>Exporting the answers to %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 chord answers were exported to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was cancelled; %1 was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvExportJob</name>
    <message>
        <source>The progress record %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers could not be exported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FigureRow</name>
    <message>
        <source>Key %1</source>
        <extracomment>the keyboard key that enters the figure</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>&quot;V of V&quot;: the applied chord</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key / or O: V or V7 of the next chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>applied chord, key slash or O</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FiguredLevelTable</name>
    <message>
        <source>First inversions: I6, IV6, V6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cadential six-four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passing and pedal six-fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V7 and its resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inversions of V7: V65, V43, V42</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ii6 and ii65 before the cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viio6 and viio7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V/V and V7/V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V/vi and V7/vi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V/IV and V7/IV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V/ii and V7/ii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor keys: i6, iv6, iio6, i64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor keys: sevenths and V/V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything mixed, major keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything mixed, minor keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Cannot lock file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its lock file is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its lock file %1 belongs to another user (%2), and others may not read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its lock file %1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is changing it; try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FluidApi</name>
    <message>
        <source>Cannot load the FluidSynth library %1 (%2); install the package libfluidsynth3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The FluidSynth library %1 has no function %2; FluidSynth 2.3 or newer is needed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridFile</name>
    <message>
        <source>The file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid numeric input in the file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2 columns; at most %3 can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2 questions; at most %3 can be asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a cell of %2 characters in row %3, column %4; at most %5 fit there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help document is missing:
%1

Install Vorelle again to bring it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program to show PDF documents was found, so the help cannot be opened.

The help is the document
%1

Install a PDF viewer (for example: sudo apt install evince; or okular, or qpdfview), then choose Help &gt; Program Help again, or open that document with any PDF viewer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallLayout</name>
    <message>
        <source>No folder for your own files is known: HOME is not set and your account names no home folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language could not be saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle will use %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelName</name>
    <message>
        <source>Mixed Diatonic Chords &gt; %1</source>
        <extracomment>a level&apos;s name under its menu, &quot;Mixed Diatonic Chords &gt; I, IV, V&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListeningAids</name>
    <message>
        <source>Hear the Key is not available while a quiz is in progress: a quiz tests the ear without help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the answer first. Then each bar can be heard on its own, and your answer beside the right chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title of this question does not begin with a key, so its key cannot be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear the &amp;Key</source>
        <extracomment>the music key; the underlined letter is the aid&apos;s key K</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play &amp;Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear This &amp;Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hear My &amp;Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MidiFile</name>
    <message>
        <source>&quot;%1&quot; is not a valid MIDI file: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delta time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a meta event type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a meta event length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a meta event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tempo event with %1 data bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a system-exclusive length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a system-exclusive event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected status byte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data byte %1 without a status byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a channel message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds more than %1 events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track ends inside %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is longer than four bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel message is missing a data byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track %1, byte %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not start with a MIDI header (MThd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header chunk is truncated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header chunk is only %1 bytes long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format 2 (independent sequences) is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown format %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMPTE time division is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time division is zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track %1 of %2 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track %1&apos;s chunk is truncated (%2 bytes declared, %3 present)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a chunk is truncated (%1 bytes declared, %2 present)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is longer than 24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicAid</name>
    <message>
        <source>Check the answer first. Then the music of the question can be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The music is saved as a PDF file (.pdf) or a PNG picture (.png): give the file name one of these endings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture of the music could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenFolder</name>
    <message>
        <source>It is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackEngine</name>
    <message>
        <source>No sound device could be opened, so the progressions will play silently. Check that the computer&apos;s sound is working and restart the program to hear them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound device stopped working, so the progressions will play silently. Check that the computer&apos;s sound is working; the program tries it again each time Play is pressed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressLink</name>
    <message>
        <source>My Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quiz is in progress. Finish it (Quiz Mode &gt; Off) before you change the question file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no folder of your own is known (HOME is not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No weak-spot set was made: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressQueries</name>
    <message>
        <source>this session</source>
        <extracomment>a period of the answers counted; a column header takes it with its first letter made a capital</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last 7 days</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all time</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressRecorder</name>
    <message>
        <source>Your answers not yet stored cannot be kept in %1 either: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers kept from an earlier run cannot be read (%1). %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was left as it is, and answers of this run that cannot be stored are kept only until the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answers cannot be stored in the progress record %1: %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They are kept until the program ends, and stored if it can be written again before then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They are kept and stored when it can be written again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressSchema</name>
    <message>
        <source>it was written by a newer version of the program (version %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the schema of version %1 is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>the database gave no reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, and it could not be renamed aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress record %1 could not be read (%2). It was kept as %3 and a new record was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged or not a database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no folder of your own is known (HOME is not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 driver of Qt SQL is not installed (Debian: libqt6sql6-sqlite)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds something the program did not make: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it vanished as it was opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program ended before they were stored</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>My Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Where I am</source>
        <extracomment>a page of the progress window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hord by chord</source>
        <extracomment>a page of the progress window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con&amp;fusions</source>
        <extracomment>a page of the progress window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <extracomment>a page of the progress window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Practise Weak Spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question file</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>a column header: the level of a question file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last score</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>a column header: the best score of a question file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last practised</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions checked</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question files practised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;ntinue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord played</source>
        <extracomment>a column header</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy chord by chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answers of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress record %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the progress record could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong inversion, all time</source>
        <extracomment>a column header</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over all time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No confusions in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest confusions:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak spot %1 (%2 Maj): %3</source>
        <extracomment>%2 is a key, &quot;G&quot;; Maj is the program&apos;s chord symbol</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeakSpots was written and opened. Why these questions, by the number in each title (counted over your last %1 answers to each chord, where the Confusions page counts every answer of its period; a chord answered right %2 times running counts no more):
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>A scores file name cannot be empty, &quot;.&quot; or &quot;..&quot;, nor contain &quot;/&quot;, &quot;\&quot; or control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A scores file name can be at most %1 bytes long in this folder, and this one has %2 (a letter beyond plain A to Z takes two to four).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It would be larger than %2 MB, more than the program reads; the file is left as it was</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScorePrinter</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the page has no printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the print job could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the print job could not be finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: page %2 could not be started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>The picture of the score is too large to make.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file of the score could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreSpeech</name>
    <message>
        <source>soprano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tenor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 six</source>
        <extracomment>a chord in first inversion, spoken: %1 is the chord, &quot;five&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 six four</source>
        <extracomment>a chord in second inversion, spoken: %1 is the chord</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a note of a bar, spoken: %1 the voice, &quot;soprano&quot;; %2 its pitch, &quot;C sharp 4&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inner voices hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar %1, %2: %3</source>
        <extracomment>a bar, spoken: its number, its chord and its notes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <extracomment>after a bar the student answered wrong, spoken</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Score</source>
        <extracomment>the picture of the music, as a screen reader names it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring Out the &amp;Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring Out the &amp;Soprano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide the Inner Voices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Music: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetWriter</name>
    <message>
        <source>a symbolic link</source>
        <extracomment>what is in the way of a file of a question set: &quot;... is in the way and is a folder&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in the way and is %2, not a file of a question set; remove it or choose another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a temporary folder in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a temporary folder in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot keep a copy of %1 while replacing it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot prepare the set in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot move %1 into %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpelledPitch</name>
    <message>
        <source>%1 double flat %2</source>
        <extracomment>a pitch, spoken: %1 its letter, %2 its octave</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 flat %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sharp %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 double sharp %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SqlSteps</name>
    <message>
        <source>the database driver gives no SQLite handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQLite&apos;s defensive mode cannot be set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQLite&apos;s untrusted schema cannot be set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Synthesizer</name>
    <message>
        <source>No General MIDI SoundFont is installed (looked for %1); install the package fluid-soundfont-gm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the synthesizer&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the FluidSynth synthesizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load the SoundFont &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>Play</source>
        <extracomment>the player&apos;s buttons, as tooltips and spoken names; Prev goes back to the progression&apos;s start</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScoreRecord</name>
    <message>
        <source>Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from the file &quot;%2&quot;</source>
        <extracomment>an error, then the score file it is about</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmFilePlayer</name>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>the position in the music being played</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key %1</source>
        <extracomment>the keyboard key that enters the chord</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase All Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Question File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a button&apos;s caption and, in brackets, the keyboard key that presses it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>the keyboard key or keys that enter the chord</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Shift+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major + Borrowed %1</source>
        <extracomment>%1: the chords borrowed from the minor key, such as &quot;i, iv&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zav Chord Function &amp; Names Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous  Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maj. Key:</source>
        <extracomment>the major key of the question, not a key of the keyboard</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Key:</source>
        <extracomment>the minor key of the question, not a key of the keyboard</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Scoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Num.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question Num.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Av. Hearings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ques. Hearings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>quiz mode switched off</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz in Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function/Chord/Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed Diatonic Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <extracomment>%1: the chords borrowed from the minor key</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle %1
Ear training for harmony: chord functions, chord symbols and chord qualities.

This program is provided &quot;as is&quot;, without warranty of any kind, express or implied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown level item %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations! That is the last question file of the second course.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No question file is open, so there is no next question file. Choose a level from the Levels menu, or open a set with File &gt; Open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a question file of the course, so there is no next question file to open. Choose a level from the Levels menu, or open another set with File &gt; Open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations! That is the last question file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question file names the MIDI file &quot;%1&quot;, which is refused: %2; a question file names only files in its own folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAV files (*.zav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My question sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorelle course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last question. Your score &gt; 90%. Click &quot;Yes&quot; and go on to next question file; OR click &quot;Retry&quot; and shuffle and repeat these questions?.</source>
        <extracomment>&quot;Yes&quot; and &quot;Retry&quot; are the box&apos;s buttons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Question. Your score &lt; 90%. Click &quot;Retry&quot; and Shuffle and Repeat for better score. If &quot;No&quot;, next question File opens automatically.</source>
        <extracomment>&quot;Retry&quot; and &quot;No&quot; are the box&apos;s buttons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no previous questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please name your scores file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many test questions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Begin again and type a valid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 is maximum number of test questions in one file. Therefore there will be 20 test questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click YES if this is a NEW TEST and you wish to erase ALL previous scores. Click NO if you need previous scores</source>
        <extracomment>YES and NO are the box&apos;s buttons</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Functions, Chords, or Qualities; Select Level or File Number; click Green Triangle to begin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END OF QUIZ. Do you wish to review score?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the name of your scores file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I cannot find that file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to print scores?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackBarAccessible</name>
    <message>
        <source>%1 s</source>
        <extracomment>seconds into the music</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnsavedChecks</name>
    <message>
        <source>it is no list of answers (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is of a version this program does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answer %1 of it cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeakSpotSet</name>
    <message>
        <source>the question set %1 in %2 was not written by Practise Weak Spots, so it is left as it is. Rename or move its files (%1.zav, %1_01.mid, ...) to practise your weak spots here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no question to practise yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
