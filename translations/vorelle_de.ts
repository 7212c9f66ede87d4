<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccuracyPlot</name>
    <message>
        <source>Week (from Monday); the number above a point is the chords answered that week; a dashed line: the highest level practised changes</source>
        <translation>Woche (ab Montag); die Zahl über einem Punkt ist die Anzahl der in dieser Woche beantworteten Akkorde; eine gestrichelte Linie: die höchste geübte Lektion ändert sich</translation>
    </message>
    <message>
        <source>Accuracy per week</source>
        <translation>Trefferquote pro Woche</translation>
    </message>
    <message>
        <source>Week of %1: %2% of %3 chords</source>
        <translation>Woche vom %1: %2 % von %3 Akkorden</translation>
    </message>
    <message>
        <source>, highest level %1</source>
        <translation>, höchste Lektion %1</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Noch keine Antworten.</translation>
    </message>
</context>
<context>
    <name>AssignmentsDialog</name>
    <message>
        <source>Assignments</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fragensatz</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Abgabetermin</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>set not available</source>
        <translation>Fragensatz nicht verfügbar</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>not done (past due)</source>
        <translation>nicht erledigt (Termin überschritten)</translation>
    </message>
    <message>
        <source>%1 of 1 question</source>
        <translation>%1 von 1 Frage</translation>
    </message>
    <message>
        <source>%1 of %2 questions</source>
        <translation>%1 von %2 Fragen</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>nicht erledigt</translation>
    </message>
    <message>
        <source>Sign in to your class (File &gt; Class...) to see its assignments.</source>
        <translation>Melden Sie sich bei Ihrer Klasse an (Datei &gt; Klasse …), um ihre Aufgaben zu sehen.</translation>
    </message>
    <message>
        <source>Your classes have no assignments.</source>
        <translation>Ihre Klassen haben keine Aufgaben.</translation>
    </message>
    <message>
        <source>Open an assignment&apos;s set from your own question sets with File &gt; Open; your checks on it are sent with the assignment.</source>
        <translation>Öffnen Sie den Fragensatz einer Aufgabe aus Ihren eigenen Fragensätzen mit Datei &gt; Öffnen; Ihre geprüften Antworten dazu werden mit der Aufgabe gesendet.</translation>
    </message>
</context>
<context>
    <name>AssignmentsModel</name>
    <message>
        <source>First check</source>
        <translation>Erster Versuch</translation>
    </message>
    <message>
        <source>Best check</source>
        <translation>Bester Versuch</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Letzter Versuch</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Question set</source>
        <translation>Fragensatz</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Abgabetermin</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Gewertet</translation>
    </message>
    <message>
        <source>Students done</source>
        <translation>Erledigt von</translation>
    </message>
</context>
<context>
    <name>BarExcerpt</name>
    <message>
        <source>The progression has no bar %1.</source>
        <translation>Die Akkordfolge hat keinen Takt %1.</translation>
    </message>
</context>
<context>
    <name>BareFileName</name>
    <message>
        <source>it is empty</source>
        <translation>er ist leer</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>er bezeichnet einen Ordner</translation>
    </message>
    <message>
        <source>it holds a folder separator</source>
        <translation>er enthält ein Ordner-Trennzeichen</translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation>er enthält ein Steuerzeichen</translation>
    </message>
</context>
<context>
    <name>CheckResult</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>bar %1: right chord, wrong inversion: you answered %2, it was %3</source>
        <translation>Takt %1: richtiger Akkord, falsche Umkehrung: Sie haben %2 geantwortet, richtig war %3</translation>
    </message>
    <message>
        <source>bar %1: you answered %2, it was %3</source>
        <translation>Takt %1: Sie haben %2 geantwortet, richtig war %3</translation>
    </message>
    <message>
        <source>every chord right</source>
        <translation>alle Akkorde richtig</translation>
    </message>
    <message>
        <source>bar %1 wrong</source>
        <translation>Takt %1 falsch</translation>
    </message>
    <message>
        <source>bars %1 wrong</source>
        <translation>Takte %1 falsch</translation>
    </message>
    <message>
        <source>bar %1: you answered nothing, it was %2</source>
        <translation>Takt %1: keine Antwort, richtig war %2</translation>
    </message>
</context>
<context>
    <name>CheckResultLine</name>
    <message>
        <source>The first chord sets the key and is not scored.</source>
        <translation>Der erste Akkord legt die Tonart fest und wird nicht gewertet.</translation>
    </message>
</context>
<context>
    <name>CheckedFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a symbolic link, which is never written through; remove it or choose another name</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. Sie ist ein symbolischer Link, durch den nie geschrieben wird; entfernen Sie ihn oder wählen Sie einen anderen Namen</translation>
    </message>
</context>
<context>
    <name>ChordAccuracyModel</name>
    <message>
        <source>%1% of %2</source>
        <translation>%1 % von %2</translation>
    </message>
    <message>
        <source>Chord played</source>
        <translation>Gespielter Akkord</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Insgesamt</translation>
    </message>
</context>
<context>
    <name>ConfusionHeatmap</name>
    <message>
        <source>Confusions</source>
        <translation>Verwechslungen</translation>
    </message>
    <message>
        <source>Rows: the chord played. Columns: the chord answered.</source>
        <translation>Zeilen: der gespielte Akkord. Spalten: der geantwortete Akkord.</translation>
    </message>
    <message>
        <source>%1 never played</source>
        <translation>%1 nie gespielt</translation>
    </message>
    <message>
        <source>no single chord</source>
        <translation>kein einzelner Akkord</translation>
    </message>
    <message>
        <source>%1 answered as %2, none of %3</source>
        <translation>%1 als %2 beantwortet, keine von %3</translation>
    </message>
    <message>
        <source>%1 answered as %2, %3 of %4</source>
        <translation>%1 als %2 beantwortet, %3 von %4</translation>
    </message>
    <message>
        <source>, too few answers to tell</source>
        <translation>, zu wenige Antworten für eine Aussage</translation>
    </message>
</context>
<context>
    <name>ConfusionLegend</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>&quot;other&quot;: a bar left blank, or an answer that names no single chord (such as a quality that is not the chord&apos;s own)</source>
        <translation>„andere“: ein leer gelassener Takt oder eine Antwort, die keinen einzelnen Akkord benennt (etwa ein Akkordtyp, der nicht der des Akkords ist)</translation>
    </message>
    <message>
        <source>Each cell is shaded by its share of the chord played, dark for a few, yellow for all; blank: none; grey: fewer than %1 answers; outlined: the right answer. </source>
        <translation>Jede Zelle ist nach ihrem Anteil am gespielten Akkord schattiert: dunkel für wenige, gelb für alle; leer: keine; grau: weniger als %1 Antworten; umrandet: die richtige Antwort. </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>a legend entry: a cell of no answers</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>under %1 answers</source>
        <translation>unter %1 Antworten</translation>
    </message>
    <message>
        <source>right answer</source>
        <translation>richtige Antwort</translation>
    </message>
</context>
<context>
    <name>ConfusionTable</name>
    <message>
        <source>other</source>
        <extracomment>the column of answers that name no single chord</extracomment>
        <translation>andere</translation>
    </message>
    <message>
        <source>%1 answered as no single chord: %2 of %3</source>
        <translation>%1 als kein einzelner Akkord beantwortet: %2 von %3</translation>
    </message>
    <message>
        <source>%1 answered as %2: %3 of %4</source>
        <translation>%1 als %2 beantwortet: %3 von %4</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>The answers could not be read: %1</source>
        <translation>Die Antworten konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The answers could not be read: the record is damaged (its answers repeat)</source>
        <translation>Die Antworten konnten nicht gelesen werden: das Protokoll ist beschädigt (seine Antworten wiederholen sich)</translation>
    </message>
</context>
<context>
    <name>CsvExportDialog</name>
    <message>
        <source>Exporting the answers to %1...</source>
        <translation>Die Antworten werden nach %1 exportiert …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Antworten exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1 chord answers were exported to %2.</source>
        <translation>%1 Akkordantworten wurden nach %2 exportiert.</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 was left as it was.</source>
        <translation>Der Export wurde abgebrochen; %1 blieb unverändert.</translation>
    </message>
</context>
<context>
    <name>CsvExportJob</name>
    <message>
        <source>The progress record %1 cannot be read: %2.</source>
        <translation>Das Fortschrittsprotokoll %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The answers could not be exported.</source>
        <translation>Die Antworten konnten nicht exportiert werden.</translation>
    </message>
</context>
<context>
    <name>FigureRow</name>
    <message>
        <source>Key %1</source>
        <extracomment>the keyboard key that enters the figure</extracomment>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>&quot;V of V&quot;: the applied chord</extracomment>
        <translation>von</translation>
    </message>
    <message>
        <source>Key / or O: V or V7 of the next chord</source>
        <translation>Taste / oder O: V oder V7 des nächsten Akkords</translation>
    </message>
    <message>
        <source>applied chord, key slash or O</source>
        <translation>Zwischendominante, Taste Schrägstrich oder O</translation>
    </message>
</context>
<context>
    <name>FiguredLevelTable</name>
    <message>
        <source>First inversions: I6, IV6, V6</source>
        <translation>Sextakkorde: I6, IV6, V6</translation>
    </message>
    <message>
        <source>The cadential six-four</source>
        <translation>Der kadenzierende Quartsextakkord</translation>
    </message>
    <message>
        <source>Passing and pedal six-fours</source>
        <translation>Durchgangs- und Orgelpunkt-Quartsextakkorde</translation>
    </message>
    <message>
        <source>V7 and its resolution</source>
        <translation>V7 und seine Auflösung</translation>
    </message>
    <message>
        <source>Inversions of V7: V65, V43, V42</source>
        <translation>Umkehrungen von V7: V65, V43, V42</translation>
    </message>
    <message>
        <source>ii6 and ii65 before the cadence</source>
        <translation>ii6 und ii65 vor der Kadenz</translation>
    </message>
    <message>
        <source>viio6 and viio7</source>
        <translation>viio6 und viio7</translation>
    </message>
    <message>
        <source>V/V and V7/V</source>
        <translation>V/V und V7/V</translation>
    </message>
    <message>
        <source>V/vi and V7/vi</source>
        <translation>V/vi und V7/vi</translation>
    </message>
    <message>
        <source>V/IV and V7/IV</source>
        <translation>V/IV und V7/IV</translation>
    </message>
    <message>
        <source>V/ii and V7/ii</source>
        <translation>V/ii und V7/ii</translation>
    </message>
    <message>
        <source>Minor keys: i6, iv6, iio6, i64</source>
        <translation>Molltonarten: i6, iv6, iio6, i64</translation>
    </message>
    <message>
        <source>Minor keys: sevenths and V/V</source>
        <translation>Molltonarten: Septakkorde und V/V</translation>
    </message>
    <message>
        <source>Everything mixed, major keys</source>
        <translation>Alles gemischt, Durtonarten</translation>
    </message>
    <message>
        <source>Everything mixed, minor keys</source>
        <translation>Alles gemischt, Molltonarten</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Cannot lock file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gesperrt werden. %2</translation>
    </message>
    <message>
        <source>Its lock file is a symbolic link</source>
        <translation>Ihre Sperrdatei ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>Its lock file %1 belongs to another user (%2), and others may not read it</source>
        <translation>Ihre Sperrdatei %1 gehört einem anderen Benutzer (%2), und andere dürfen sie nicht lesen</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a regular file</source>
        <translation>Ihre Sperrdatei %1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Another program is changing it; try again</source>
        <translation>Ein anderes Programm ändert sie gerade; versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>FluidApi</name>
    <message>
        <source>Cannot load the FluidSynth library %1 (%2); install the package libfluidsynth3</source>
        <translation>Die FluidSynth-Bibliothek %1 kann nicht geladen werden (%2); installieren Sie das Paket libfluidsynth3</translation>
    </message>
    <message>
        <source>The FluidSynth library %1 has no function %2; FluidSynth 2.3 or newer is needed</source>
        <translation>Der FluidSynth-Bibliothek %1 fehlt die Funktion %2; FluidSynth 2.3 oder neuer wird benötigt</translation>
    </message>
</context>
<context>
    <name>GradesModel</name>
    <message>
        <source>Not started</source>
        <translation>Nicht begonnen</translation>
    </message>
    <message>
        <source>On time</source>
        <translation>Pünktlich</translation>
    </message>
    <message>
        <source>Late (answered after the due time)</source>
        <translation>Verspätet (nach dem Abgabetermin beantwortet)</translation>
    </message>
    <message>
        <source>Uploaded late (answered in time, offline)</source>
        <translation>Nachträglich übertragen (rechtzeitig beantwortet, offline)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Questions checked</source>
        <translation>Geprüfte Fragen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Last answered</source>
        <translation>Zuletzt beantwortet</translation>
    </message>
    <message>
        <source>Handed in</source>
        <translation>Abgabe</translation>
    </message>
    <message>
        <source>not answered yet</source>
        <translation>noch nicht beantwortet</translation>
    </message>
</context>
<context>
    <name>GridFile</name>
    <message>
        <source>The file</source>
        <translation>Die Datei</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot;</source>
        <translation>Die Datei „%1“</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige Zahleneingabe</translation>
    </message>
    <message>
        <source>Invalid numeric input in the file &quot;%1&quot;</source>
        <translation>Ungültige Zahleneingabe in der Datei „%1“</translation>
    </message>
    <message>
        <source>%1 has %2 columns; at most %3 can be read</source>
        <translation>%1 hat %2 Spalten; höchstens %3 können gelesen werden</translation>
    </message>
    <message>
        <source>%1 holds %2 questions; at most %3 can be asked</source>
        <translation>%1 enthält %2 Fragen; höchstens %3 können gestellt werden</translation>
    </message>
    <message>
        <source>%1 has a cell of %2 characters in row %3, column %4; at most %5 fit there</source>
        <translation>%1 hat in Zeile %3, Spalte %4 eine Zelle mit %2 Zeichen; höchstens %5 passen dort hinein</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help document is missing:
%1

Install Vorelle again to bring it back.</source>
        <translation>Das Hilfedokument fehlt:
%1

Installieren Sie Vorelle erneut, um es wiederherzustellen.</translation>
    </message>
    <message>
        <source>No program to show PDF documents was found, so the help cannot be opened.

The help is the document
%1

Install a PDF viewer (for example: sudo apt install evince; or okular, or qpdfview), then choose Help &gt; Program Help again, or open that document with any PDF viewer.</source>
        <translation>Es wurde kein Programm zum Anzeigen von PDF-Dokumenten gefunden, daher kann die Hilfe nicht geöffnet werden.

Die Hilfe ist das Dokument
%1

Installieren Sie einen PDF-Betrachter (zum Beispiel: sudo apt install evince; oder okular oder qpdfview) und wählen Sie dann erneut Hilfe &gt; Programmhilfe, oder öffnen Sie das Dokument mit einem beliebigen PDF-Betrachter.</translation>
    </message>
</context>
<context>
    <name>InstallLayout</name>
    <message>
        <source>No folder for your own files is known: HOME is not set and your account names no home folder</source>
        <translation>Kein Ordner für Ihre eigenen Dateien ist bekannt: HOME ist nicht gesetzt, und Ihr Benutzerkonto nennt keinen persönlichen Ordner</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The language could not be saved in %1.</source>
        <translation>Die Sprache konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Vorelle will use %1 from its next start.</source>
        <translation>Vorelle verwendet %1 ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>German Function Symbols</source>
        <extracomment>German harmony names chords by function (T, S, D) rather than by degree.</extracomment>
        <translation>Funktionssymbole (T, S, D)</translation>
    </message>
    <message>
        <source>The setting could not be saved in %1.</source>
        <translation>Die Einstellung konnte nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>LevelName</name>
    <message>
        <source>Mixed Diatonic Chords &gt; %1</source>
        <extracomment>a level&apos;s name under its menu, &quot;Mixed Diatonic Chords &gt; I, IV, V&quot;</extracomment>
        <translation>Gemischte leitereigene Akkorde &gt; %1</translation>
    </message>
    <message>
        <source>Second Course &gt; %1</source>
        <extracomment>a second-course level under its menu, &quot;Second Course &gt; The cadential six-four&quot;</extracomment>
        <translation>Zweiter Kurs &gt; %1</translation>
    </message>
</context>
<context>
    <name>ListeningAids</name>
    <message>
        <source>Hear the Key is not available while a quiz is in progress: a quiz tests the ear without help.</source>
        <translation>„Tonart hören“ ist während eines Tests nicht verfügbar: ein Test prüft das Gehör ohne Hilfen.</translation>
    </message>
    <message>
        <source>Check the answer first. Then each bar can be heard on its own, and your answer beside the right chord.</source>
        <translation>Prüfen Sie zuerst die Antwort. Danach kann jeder Takt einzeln gehört werden, und Ihre Antwort neben dem richtigen Akkord.</translation>
    </message>
    <message>
        <source>The title of this question does not begin with a key, so its key cannot be played.</source>
        <translation>Der Titel dieser Frage beginnt nicht mit einer Tonart, daher kann ihre Tonart nicht gespielt werden.</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>Hear the &amp;Key</source>
        <extracomment>the music key; the underlined letter is the aid&apos;s key K</extracomment>
        <translation>&amp;Tonart hören</translation>
    </message>
    <message>
        <source>Play &amp;Slower</source>
        <translation>Lang&amp;samer spielen</translation>
    </message>
    <message>
        <source>Hear This &amp;Bar</source>
        <translation>Diesen Takt &amp;hören</translation>
    </message>
    <message>
        <source>Hear My &amp;Answer</source>
        <translation>Meine &amp;Antwort hören</translation>
    </message>
</context>
<context>
    <name>MidiFile</name>
    <message>
        <source>&quot;%1&quot; is not a valid MIDI file: %2</source>
        <translation>„%1“ ist keine gültige MIDI-Datei: %2</translation>
    </message>
    <message>
        <source>delta time</source>
        <translation>eine Delta-Zeit</translation>
    </message>
    <message>
        <source>an event</source>
        <translation>ein Ereignis</translation>
    </message>
    <message>
        <source>a meta event type</source>
        <translation>ein Meta-Ereignistyp</translation>
    </message>
    <message>
        <source>a meta event length</source>
        <translation>eine Meta-Ereignislänge</translation>
    </message>
    <message>
        <source>a meta event</source>
        <translation>ein Meta-Ereignis</translation>
    </message>
    <message>
        <source>tempo event with %1 data bytes</source>
        <translation>Tempo-Ereignis mit %1 Datenbytes</translation>
    </message>
    <message>
        <source>a system-exclusive length</source>
        <translation>eine System-Exclusive-Länge</translation>
    </message>
    <message>
        <source>a system-exclusive event</source>
        <translation>ein System-Exclusive-Ereignis</translation>
    </message>
    <message>
        <source>unexpected status byte %1</source>
        <translation>unerwartetes Statusbyte %1</translation>
    </message>
    <message>
        <source>data byte %1 without a status byte</source>
        <translation>Datenbyte %1 ohne Statusbyte</translation>
    </message>
    <message>
        <source>a channel message</source>
        <translation>eine Kanalnachricht</translation>
    </message>
    <message>
        <source>it holds more than %1 events</source>
        <translation>sie enthält mehr als %1 Ereignisse</translation>
    </message>
    <message>
        <source>track ends inside %1</source>
        <translation>die Spur endet vorzeitig: %1 ist unvollständig</translation>
    </message>
    <message>
        <source>%1 is longer than four bytes</source>
        <translation>%1 ist länger als vier Bytes</translation>
    </message>
    <message>
        <source>channel message is missing a data byte</source>
        <translation>einer Kanalnachricht fehlt ein Datenbyte</translation>
    </message>
    <message>
        <source>track %1, byte %2: %3</source>
        <translation>Spur %1, Byte %2: %3</translation>
    </message>
    <message>
        <source>it does not start with a MIDI header (MThd)</source>
        <translation>sie beginnt nicht mit einem MIDI-Header (MThd)</translation>
    </message>
    <message>
        <source>the header chunk is truncated</source>
        <translation>der Header-Chunk ist abgeschnitten</translation>
    </message>
    <message>
        <source>the header chunk is only %1 bytes long</source>
        <translation>der Header-Chunk ist nur %1 Bytes lang</translation>
    </message>
    <message>
        <source>format 2 (independent sequences) is not supported</source>
        <translation>Format 2 (unabhängige Sequenzen) wird nicht unterstützt</translation>
    </message>
    <message>
        <source>unknown format %1</source>
        <translation>unbekanntes Format %1</translation>
    </message>
    <message>
        <source>SMPTE time division is not supported</source>
        <translation>SMPTE-Zeitteilung wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the time division is zero</source>
        <translation>die Zeitteilung ist null</translation>
    </message>
    <message>
        <source>track %1 of %2 is missing</source>
        <translation>Spur %1 von %2 fehlt</translation>
    </message>
    <message>
        <source>track %1&apos;s chunk is truncated (%2 bytes declared, %3 present)</source>
        <translation>der Chunk von Spur %1 ist abgeschnitten (%2 Bytes angegeben, %3 vorhanden)</translation>
    </message>
    <message>
        <source>a chunk is truncated (%1 bytes declared, %2 present)</source>
        <translation>ein Chunk ist abgeschnitten (%1 Bytes angegeben, %2 vorhanden)</translation>
    </message>
    <message>
        <source>it is longer than 24 hours</source>
        <translation>sie ist länger als 24 Stunden</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>MusicAid</name>
    <message>
        <source>Check the answer first. Then the music of the question can be shown.</source>
        <translation>Prüfen Sie zuerst die Antwort. Danach können die Noten der Frage angezeigt werden.</translation>
    </message>
    <message>
        <source>The music is saved as a PDF file (.pdf) or a PNG picture (.png): give the file name one of these endings.</source>
        <translation>Die Noten werden als PDF-Datei (.pdf) oder PNG-Bild (.png) gespeichert: geben Sie dem Dateinamen eine dieser Endungen.</translation>
    </message>
    <message>
        <source>Show the &amp;Music</source>
        <translation>&amp;Noten zeigen</translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <translation>Ihre Antwort: %1</translation>
    </message>
    <message>
        <source>Save the Music</source>
        <translation>Noten speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;PNG pictures (*.png)</source>
        <translation>PDF-Dateien (*.pdf);;PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The picture of the music could not be made.</source>
        <translation>Das Notenbild konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>MusicNames</name>
    <message>
        <source>No music names for the language &quot;%1&quot;</source>
        <translation>Keine Musiknamen für die Sprache „%1“</translation>
    </message>
    <message>
        <source>The music names &quot;%1&quot; are not of the language &quot;%2&quot;</source>
        <translation>Die Namenstabelle „%1“ gehört nicht zur Sprache „%2“</translation>
    </message>
</context>
<context>
    <name>NamingFile</name>
    <message>
        <source>The music names &quot;%1&quot;</source>
        <translation>Die Namenstabelle „%1“</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, Zeile %1</translation>
    </message>
    <message>
        <source>, key &quot;%1&quot;</source>
        <translation>, Schlüssel „%1“</translation>
    </message>
    <message>
        <source>the value must hold %1 exactly once, where the root goes</source>
        <translation>der Wert muss %1 genau einmal enthalten, an der Stelle des Grundtons</translation>
    </message>
    <message>
        <source>a spoken form is words only, without &quot;%1&quot;</source>
        <translation>eine gesprochene Form besteht nur aus Wörtern, ohne „%1“</translation>
    </message>
    <message>
        <source>an alternative is empty</source>
        <translation>eine Alternative ist leer</translation>
    </message>
    <message>
        <source>the value must be &quot;ignored&quot; or &quot;significant&quot;</source>
        <translation>der Wert muss „ignored“ oder „significant“ sein</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>die Datei ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>die Zeile ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>die Zeile ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>the line holds a control character</source>
        <translation>die Zeile enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>the line is neither a comment nor &quot;key = value&quot;</source>
        <translation>die Zeile ist weder ein Kommentar noch „Schlüssel = Wert“</translation>
    </message>
    <message>
        <source>not a key name</source>
        <translation>kein gültiger Schlüsselname</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>given twice (first on line %1)</source>
        <translation>doppelt angegeben (zuerst in Zeile %1)</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>der Wert ist leer</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>der Wert ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>missing (the table has others of its group)</source>
        <translation>fehlt (die Tabelle enthält andere seiner Gruppe)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
</context>
<context>
    <name>NewAssignmentDialog</name>
    <message>
        <source>New Assignment</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>A &amp;teachers&apos; set on the server:</source>
        <translation>Ein Fragensatz der &amp;Lehrkräfte auf dem Server:</translation>
    </message>
    <message>
        <source>A question file of the c&amp;ourse:</source>
        <translation>Eine Fragendatei des K&amp;urses:</translation>
    </message>
    <message>
        <source>A question &amp;file:</source>
        <translation>Eine &amp;Fragendatei:</translation>
    </message>
    <message>
        <source>Teachers&apos; sets on the server</source>
        <translation>Fragensätze der Lehrkräfte auf dem Server</translation>
    </message>
    <message>
        <source>%1 (%2 questions, %3)</source>
        <translation>%1 (%2 Fragen, %3)</translation>
    </message>
    <message>
        <source>Question files of the course</source>
        <translation>Fragendateien des Kurses</translation>
    </message>
    <message>
        <source>Question file</source>
        <translation>Fragendatei</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen …</translation>
    </message>
    <message>
        <source>Question files (*.zav)</source>
        <translation>Fragendateien (*.zav)</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klasse:</translation>
    </message>
    <message>
        <source>O&amp;pens:</source>
        <translation>&amp;Beginn:</translation>
    </message>
    <message>
        <source>&amp;Due:</source>
        <translation>Abgabe&amp;termin:</translation>
    </message>
    <message>
        <source>&amp;Result counts:</source>
        <translation>&amp;Gewertet wird:</translation>
    </message>
    <message>
        <source>&amp;Give</source>
        <translation>&amp;Erteilen</translation>
    </message>
    <message>
        <source>Choose a class.</source>
        <translation>Wählen Sie eine Klasse.</translation>
    </message>
    <message>
        <source>Choose a question set.</source>
        <translation>Wählen Sie einen Fragensatz.</translation>
    </message>
    <message>
        <source>The due time must come after the opening.</source>
        <translation>Der Abgabetermin muss nach dem Beginn liegen.</translation>
    </message>
    <message>
        <source>%1 (1 question, %2)</source>
        <translation>%1 (1 Frage, %2)</translation>
    </message>
    <message>
        <source>The set would be named &quot;%1&quot;, which a student&apos;s program cannot write: %2. Rename the question file.</source>
        <translation>Der Satz hieße „%1“, und das Programm eines Schülers kann ihn so nicht schreiben: %2. Benennen Sie die Fragendatei um.</translation>
    </message>
</context>
<context>
    <name>OpenFolder</name>
    <message>
        <source>It is not a folder</source>
        <translation>Es ist kein Ordner</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;. %2</source>
        <translation>Der Ordner „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <source>No keyring is running on this desktop.</source>
        <translation>Auf diesem Desktop läuft kein Schlüsselbund.</translation>
    </message>
    <message>
        <source>The keyring refused access: %1</source>
        <translation>Der Schlüsselbund hat den Zugriff verweigert: %1</translation>
    </message>
    <message>
        <source>The keyring failed: %1</source>
        <translation>Fehler im Schlüsselbund: %1</translation>
    </message>
</context>
<context>
    <name>PlaybackEngine</name>
    <message>
        <source>No sound device could be opened, so the progressions will play silently. Check that the computer&apos;s sound is working and restart the program to hear them.</source>
        <translation>Es konnte kein Audiogerät geöffnet werden, daher werden die Akkordfolgen stumm gespielt. Prüfen Sie, ob der Ton des Computers funktioniert, und starten Sie das Programm neu, um sie zu hören.</translation>
    </message>
    <message>
        <source>The sound device stopped working, so the progressions will play silently. Check that the computer&apos;s sound is working; the program tries it again each time Play is pressed.</source>
        <translation>Das Audiogerät funktioniert nicht mehr, daher werden die Akkordfolgen stumm gespielt. Prüfen Sie, ob der Ton des Computers funktioniert; das Programm versucht es bei jedem Druck auf Abspielen erneut.</translation>
    </message>
</context>
<context>
    <name>ProgressLink</name>
    <message>
        <source>My Progress</source>
        <translation>Mein Fortschritt</translation>
    </message>
    <message>
        <source>A quiz is in progress. Finish it (Quiz Mode &gt; Off) before you change the question file.</source>
        <translation>Ein Test läuft. Beenden Sie ihn (Testmodus &gt; Aus), bevor Sie die Fragendatei wechseln.</translation>
    </message>
    <message>
        <source>no folder of your own is known (HOME is not set)</source>
        <translation>kein eigener Ordner ist bekannt (HOME ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>No weak-spot set was made: %1</source>
        <translation>Es wurde kein Schwachstellen-Satz erstellt: %1</translation>
    </message>
</context>
<context>
    <name>ProgressQueries</name>
    <message>
        <source>this session</source>
        <extracomment>a period of the answers counted; a column header takes it with its first letter made a capital</extracomment>
        <translation>diese Sitzung</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation>heute</translation>
    </message>
    <message>
        <source>the last 7 days</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation>letzte 7 Tage</translation>
    </message>
    <message>
        <source>all time</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation>insgesamt</translation>
    </message>
</context>
<context>
    <name>ProgressRecorder</name>
    <message>
        <source>Your answers not yet stored cannot be kept in %1 either: %2</source>
        <translation>Ihre noch nicht gespeicherten Antworten können auch nicht in %1 aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>The answers kept from an earlier run cannot be read (%1). %2</source>
        <translation>Die aus einem früheren Lauf aufbewahrten Antworten können nicht gelesen werden (%1). %2</translation>
    </message>
    <message>
        <source>The file was left as it is, and answers of this run that cannot be stored are kept only until the program ends.</source>
        <translation>Die Datei blieb unverändert, und Antworten dieses Laufs, die nicht gespeichert werden können, werden nur bis zum Programmende aufbewahrt.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <translation>Die Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Your answers cannot be stored in the progress record %1: %2. %3</source>
        <translation>Ihre Antworten können nicht im Fortschrittsprotokoll %1 gespeichert werden: %2. %3</translation>
    </message>
    <message>
        <source>They are kept until the program ends, and stored if it can be written again before then.</source>
        <translation>Sie werden bis zum Programmende aufbewahrt und gespeichert, falls es bis dahin wieder beschreibbar wird.</translation>
    </message>
    <message>
        <source>They are kept and stored when it can be written again.</source>
        <translation>Sie werden aufbewahrt und gespeichert, sobald es wieder beschreibbar ist.</translation>
    </message>
</context>
<context>
    <name>ProgressSchema</name>
    <message>
        <source>it was written by a newer version of the program (version %1)</source>
        <translation>es wurde von einer neueren Programmversion geschrieben (Version %1)</translation>
    </message>
    <message>
        <source>the schema of version %1 is not known</source>
        <translation>das Schema der Version %1 ist nicht bekannt</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>%1 fehlt</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>the database gave no reason</source>
        <translation>die Datenbank nannte keinen Grund</translation>
    </message>
    <message>
        <source>%1, and it could not be renamed aside</source>
        <translation>%1, und es konnte nicht umbenannt und beiseitegelegt werden</translation>
    </message>
    <message>
        <source>The progress record %1 could not be read (%2). It was kept as %3 and a new record was started.</source>
        <translation>Das Fortschrittsprotokoll %1 konnte nicht gelesen werden (%2). Es wurde als %3 aufbewahrt und ein neues Protokoll begonnen.</translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2)</source>
        <translation>%1 kann nicht geprüft werden (%2)</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is damaged or not a database</source>
        <translation>es ist beschädigt oder keine Datenbank</translation>
    </message>
    <message>
        <source>no folder of your own is known (HOME is not set)</source>
        <translation>kein eigener Ordner ist bekannt (HOME ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>the %1 driver of Qt SQL is not installed (Debian: libqt6sql6-sqlite)</source>
        <translation>der %1-Treiber von Qt SQL ist nicht installiert (Debian: libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it holds something the program did not make: %1</source>
        <translation>es enthält etwas, das nicht vom Programm stammt: %1</translation>
    </message>
    <message>
        <source>it vanished as it was opened</source>
        <translation>es verschwand beim Öffnen</translation>
    </message>
    <message>
        <source>the program ended before they were stored</source>
        <translation>das Programm wurde beendet, bevor sie gespeichert waren</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>My Progress</source>
        <translation>Mein Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Where I am</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>&amp;Wo ich stehe</translation>
    </message>
    <message>
        <source>C&amp;hord by chord</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>&amp;Akkord für Akkord</translation>
    </message>
    <message>
        <source>Con&amp;fusions</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>&amp;Verwechslungen</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>&amp;Im Verlauf</translation>
    </message>
    <message>
        <source>&amp;Practise Weak Spots</source>
        <translation>Schwachstellen &amp;üben</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren …</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Question file</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Fragendatei</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>a column header: the level of a question file</extracomment>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Last score</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Letzte Wertung</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>a column header: the best score of a question file</extracomment>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>Last practised</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Zuletzt geübt</translation>
    </message>
    <message>
        <source>Questions checked</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Geprüfte Fragen</translation>
    </message>
    <message>
        <source>Question files practised</source>
        <translation>Geübte Fragendateien</translation>
    </message>
    <message>
        <source>Co&amp;ntinue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Chord played</source>
        <extracomment>a column header</extracomment>
        <translation>Gespielter Akkord</translation>
    </message>
    <message>
        <source>Accuracy chord by chord</source>
        <translation>Trefferquote Akkord für Akkord</translation>
    </message>
    <message>
        <source>&amp;Answers of:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Lektion:</translation>
    </message>
    <message>
        <source>The progress record %1 cannot be read: %2.</source>
        <translation>Das Fortschrittsprotokoll %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Alle Lektionen</translation>
    </message>
    <message>
        <source>Part of the progress record could not be read: %1</source>
        <translation>Ein Teil des Fortschrittsprotokolls konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Wrong inversion, all time</source>
        <extracomment>a column header</extracomment>
        <translation>Falsche Umkehrung, insgesamt</translation>
    </message>
    <message>
        <source>%1 over all time</source>
        <translation>%1, insgesamt</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No confusions in %1.</source>
        <translation>Keine Verwechslungen (%1).</translation>
    </message>
    <message>
        <source>Largest confusions:
</source>
        <translation>Häufigste Verwechslungen:
</translation>
    </message>
    <message>
        <source>WeakSpots was written and opened. Why these questions, by the number in each title (counted over your last %1 answers to each chord, where the Confusions page counts every answer of its period; a chord answered right %2 times running counts no more):
</source>
        <translation>WeakSpots wurde geschrieben und geöffnet. Warum diese Fragen, nach der Nummer in jedem Titel (gezählt über Ihre letzten %1 Antworten zu jedem Akkord, während die Seite „Verwechslungen“ jede Antwort ihres Zeitraums zählt; ein Akkord, der %2-mal hintereinander richtig beantwortet wurde, zählt nicht mehr):
</translation>
    </message>
    <message>
        <source>Weak spot %1 (%2 %3): %4</source>
        <extracomment>%2 is a key, &quot;G&quot;; %3 its mode as the program&apos;s chord symbol, Maj or min</extracomment>
        <translation>Schwachstelle %1 (%2 %3): %4</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1</source>
        <translation>sie ist größer als %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Datenstrom konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>A scores file name cannot be empty, &quot;.&quot; or &quot;..&quot;, nor contain &quot;/&quot;, &quot;\&quot; or control characters.</source>
        <translation>Der Name einer Ergebnisdatei darf nicht leer, „.“ oder „..“ sein und weder „/“, „\“ noch Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A scores file name can be at most %1 bytes long in this folder, and this one has %2 (a letter beyond plain A to Z takes two to four).</source>
        <translation>Der Name einer Ergebnisdatei darf in diesem Ordner höchstens %1 Bytes lang sein, und dieser hat %2 (ein Buchstabe außerhalb von A bis Z belegt zwei bis vier).</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It would be larger than %2 MB, more than the program reads; the file is left as it was</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. Sie würde größer als %2 MB, mehr als das Programm liest; die Datei bleibt unverändert</translation>
    </message>
</context>
<context>
    <name>ScorePrinter</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Es ist derzeit kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>Der Drucker „%1“ ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;</source>
        <translation>Auf „%1“ kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the page has no printable area</source>
        <translation>Auf „%1“ kann nicht gedruckt werden: die Seite hat keinen druckbaren Bereich</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the print job could not be started</source>
        <translation>Auf „%1“ kann nicht gedruckt werden: der Druckauftrag konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the print job could not be finished</source>
        <translation>Auf „%1“ kann nicht gedruckt werden: der Druckauftrag konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: page %2 could not be started</source>
        <translation>Auf „%1“ kann nicht gedruckt werden: Seite %2 konnte nicht begonnen werden</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>The picture of the score is too large to make.</source>
        <translation>Das Notenbild ist zu groß, um es zu erstellen.</translation>
    </message>
    <message>
        <source>The PDF file of the score could not be made.</source>
        <translation>Die PDF-Datei der Noten konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>ScoreSpeech</name>
    <message>
        <source>soprano</source>
        <translation>Sopran</translation>
    </message>
    <message>
        <source>alto</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>tenor</source>
        <translation>Tenor</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>%1 six</source>
        <extracomment>a chord in first inversion, spoken: %1 is the chord, &quot;five&quot;</extracomment>
        <translation>%1, Sextakkord</translation>
    </message>
    <message>
        <source>%1 six four</source>
        <extracomment>a chord in second inversion, spoken: %1 is the chord</extracomment>
        <translation>%1, Quartsextakkord</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a note of a bar, spoken: %1 the voice, &quot;soprano&quot;; %2 its pitch, &quot;C sharp 4&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>rest</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>inner voices hidden</source>
        <translation>Mittelstimmen ausgeblendet</translation>
    </message>
    <message>
        <source>bar %1, %2: %3</source>
        <extracomment>a bar, spoken: its number, its chord and its notes</extracomment>
        <translation>Takt %1, %2: %3</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <extracomment>after a bar the student answered wrong, spoken</extracomment>
        <translation>%1, falsch</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Score</source>
        <extracomment>the picture of the music, as a screen reader names it</extracomment>
        <translation>Noten</translation>
    </message>
    <message>
        <source>Bring Out the &amp;Bass</source>
        <translation>&amp;Bass hervorheben</translation>
    </message>
    <message>
        <source>Bring Out the &amp;Soprano</source>
        <translation>S&amp;opran hervorheben</translation>
    </message>
    <message>
        <source>&amp;Hide the Inner Voices</source>
        <translation>&amp;Mittelstimmen ausblenden</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>&amp;Speichern …</translation>
    </message>
    <message>
        <source>The Music: %1</source>
        <translation>Die Noten: %1</translation>
    </message>
</context>
<context>
    <name>SecondCourseMenu</name>
    <message>
        <source>Second Course</source>
        <translation>Zweiter Kurs</translation>
    </message>
</context>
<context>
    <name>ServiceFile</name>
    <message>
        <source>Line %1 of %2 is longer than %3 characters.</source>
        <translation>Zeile %1 von %2 ist länger als %3 Zeichen.</translation>
    </message>
    <message>
        <source>%1 names more than %2 services.</source>
        <translation>%1 nennt mehr als %2 Dienste.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not a setting libpq takes in a service: %3</source>
        <translation>Zeile %1 von %2 ist keine Einstellung, die libpq in einem Dienst annimmt: %3</translation>
    </message>
    <message>
        <source>The service &quot;%1&quot; in %2 holds a password (%3=). A password never belongs in a service file: ask whoever set it up to remove that line. Vorelle asks for your password and can keep it in the desktop&apos;s keyring.</source>
        <translation>Der Dienst „%1“ in %2 enthält ein Passwort (%3=). Ein Passwort gehört nie in eine Dienstdatei: Bitten Sie die Person, die sie eingerichtet hat, diese Zeile zu entfernen. Vorelle fragt nach Ihrem Passwort und kann es im Schlüsselbund des Desktops aufbewahren.</translation>
    </message>
    <message>
        <source>no sslmode</source>
        <translation>kein sslmode</translation>
    </message>
    <message>
        <source>The service &quot;%1&quot; in %2 has %3. Vorelle connects to a class server only with sslmode=verify-full, which checks the server&apos;s certificate and name against the school&apos;s certificate authority: ask the school for a service entry with it.</source>
        <translation>Der Dienst „%1“ in %2 hat %3. Vorelle verbindet sich mit einem Klassenserver nur mit sslmode=verify-full, das das Zertifikat und den Namen des Servers anhand der Zertifizierungsstelle der Schule prüft: Bitten Sie die Schule um einen Diensteintrag damit.</translation>
    </message>
</context>
<context>
    <name>SetWriter</name>
    <message>
        <source>a symbolic link</source>
        <extracomment>what is in the way of a file of a question set: &quot;... is in the way and is a folder&quot;</extracomment>
        <translation>ein symbolischer Link</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is in the way and is %2, not a file of a question set; remove it or choose another name</source>
        <translation>%1 ist im Weg und ist %2, keine Datei eines Fragensatzes; entfernen Sie es oder wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary folder in %1: %2</source>
        <translation>in %1 kann kein temporärer Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary folder in %1</source>
        <translation>in %1 kann kein temporärer Ordner angelegt werden</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1 while replacing it</source>
        <translation>beim Ersetzen kann keine Kopie von %1 aufbewahrt werden</translation>
    </message>
    <message>
        <source>cannot prepare the set in %1: %2</source>
        <translation>der Satz kann in %1 nicht vorbereitet werden: %2</translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation>%1 kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>cannot move %1 into %2</source>
        <translation>%1 kann nicht nach %2 verschoben werden</translation>
    </message>
</context>
<context>
    <name>SignIn</name>
    <message>
        <source>The class server %1 did not answer within %2 seconds. Try again later, or ask the school whether it is running.</source>
        <translation>Der Klassenserver %1 hat nicht innerhalb von %2 Sekunden geantwortet. Versuchen Sie es später erneut, oder fragen Sie die Schule, ob er läuft.</translation>
    </message>
    <message>
        <source>The login or the password is wrong.</source>
        <translation>Der Zugang oder das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Cannot connect to the class server: %1</source>
        <translation>Keine Verbindung zum Klassenserver: %1</translation>
    </message>
    <message>
        <source>Type the login the school gave you.</source>
        <translation>Geben Sie den Zugang ein, den Ihnen die Schule gegeben hat.</translation>
    </message>
    <message>
        <source>A login is at most 63 characters.</source>
        <translation>Ein Zugang hat höchstens 63 Zeichen.</translation>
    </message>
    <message>
        <source>A login has only letters, digits, &apos;_&apos;, &apos;-&apos; and &apos;.&apos;: check what you typed.</source>
        <translation>Ein Zugang enthält nur Buchstaben, Ziffern, „_“, „-“ und „.“: Prüfen Sie Ihre Eingabe.</translation>
    </message>
    <message>
        <source>The new password must have at least %1 characters.</source>
        <translation>Das neue Passwort muss mindestens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The new password may have at most %1 characters.</source>
        <translation>Das neue Passwort darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The two new passwords differ: type the same one twice.</source>
        <translation>Die beiden neuen Passwörter sind verschieden: Geben Sie zweimal dasselbe ein.</translation>
    </message>
    <message>
        <source>The new password must differ from the one you were given.</source>
        <translation>Das neue Passwort muss sich von dem unterscheiden, das Sie erhalten haben.</translation>
    </message>
    <message>
        <source>Type your password.</source>
        <translation>Geben Sie Ihr Passwort ein.</translation>
    </message>
    <message>
        <source>The connection to the class server is not encrypted.</source>
        <translation>Die Verbindung zum Klassenserver ist nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>The class server refused the sign-in: %1</source>
        <translation>Der Klassenserver hat die Anmeldung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The login %1 is not a student or a teacher on this class server.</source>
        <translation>Der Zugang %1 gehört auf diesem Klassenserver weder einem Schüler noch einer Lehrkraft.</translation>
    </message>
    <message>
        <source>Cannot make the new password&apos;s verifier: %1</source>
        <translation>Der Prüfwert für das neue Passwort kann nicht erzeugt werden: %1</translation>
    </message>
    <message>
        <source>The class server did not take the new password: %1</source>
        <translation>Der Klassenserver hat das neue Passwort nicht angenommen: %1</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Class server</source>
        <translation>Klassenserver</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zugang</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&amp;Remember on this computer</source>
        <translation>Auf diesem Computer &amp;merken</translation>
    </message>
    <message>
        <source>Remember on this computer</source>
        <translation>Auf diesem Computer merken</translation>
    </message>
    <message>
        <source>Keeps the password in the desktop&apos;s keyring. Leave it unticked on a shared computer.</source>
        <translation>Bewahrt das Passwort im Schlüsselbund des Desktops auf. Lassen Sie das Kästchen an einem gemeinsam genutzten Computer leer.</translation>
    </message>
    <message>
        <source>This is the password the school gave you. Choose a new one of at least %1 characters; the school never sees it.</source>
        <translation>Dies ist das Passwort, das Ihnen die Schule gegeben hat. Wählen Sie ein neues mit mindestens %1 Zeichen; die Schule sieht es nie.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Neues Passwort:</translation>
    </message>
    <message>
        <source>&amp;Again:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <source>Sign-in status</source>
        <translation>Anmeldestatus</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Class &amp;server:</source>
        <translation>Klassen&amp;server:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Zugang:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>No class server is set up on this computer. The school gives you a service file: save it as %1 and open this window again.</source>
        <translation>Auf diesem Computer ist kein Klassenserver eingerichtet. Die Schule gibt Ihnen eine Dienstdatei: Speichern Sie sie als %1 und öffnen Sie dieses Fenster erneut.</translation>
    </message>
    <message>
        <source>Type your password.</source>
        <translation>Geben Sie Ihr Passwort ein.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt …</translation>
    </message>
    <message>
        <source>Cancelled: not signed in.</source>
        <translation>Abgebrochen: nicht angemeldet.</translation>
    </message>
    <message>
        <source>Choose your own password to finish signing in.</source>
        <translation>Wählen Sie Ihr eigenes Passwort, um die Anmeldung abzuschließen.</translation>
    </message>
    <message>
        <source>Signed in as a teacher.</source>
        <translation>Als Lehrkraft angemeldet.</translation>
    </message>
    <message>
        <source>Signed in as a student.</source>
        <translation>Als Schüler angemeldet.</translation>
    </message>
</context>
<context>
    <name>SpelledPitch</name>
    <message>
        <source>%1 double flat %2</source>
        <extracomment>a pitch, spoken: %1 its letter, %2 its octave</extracomment>
        <translation>%1 doppelt erniedrigt %2</translation>
    </message>
    <message>
        <source>%1 flat %2</source>
        <translation>%1 erniedrigt %2</translation>
    </message>
    <message>
        <source>%1 sharp %2</source>
        <translation>%1 erhöht %2</translation>
    </message>
    <message>
        <source>%1 double sharp %2</source>
        <translation>%1 doppelt erhöht %2</translation>
    </message>
</context>
<context>
    <name>SpokenChords</name>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Frage %1: %2</translation>
    </message>
    <message>
        <source>bar %1, %2</source>
        <translation>Takt %1, %2</translation>
    </message>
</context>
<context>
    <name>SqlSteps</name>
    <message>
        <source>the database driver gives no SQLite handle</source>
        <translation>der Datenbanktreiber liefert kein SQLite-Handle</translation>
    </message>
    <message>
        <source>SQLite&apos;s defensive mode cannot be set</source>
        <translation>der Schutzmodus von SQLite kann nicht gesetzt werden</translation>
    </message>
    <message>
        <source>SQLite&apos;s untrusted schema cannot be set</source>
        <translation>das nicht vertrauenswürdige Schema von SQLite kann nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>StudentRecord</name>
    <message>
        <source>Accuracy chord by chord</source>
        <translation>Trefferquote Akkord für Akkord</translation>
    </message>
    <message>
        <source>C&amp;hord by chord</source>
        <translation>&amp;Akkord für Akkord</translation>
    </message>
    <message>
        <source>Con&amp;fusions</source>
        <translation>&amp;Verwechslungen</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>&amp;Im Verlauf</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1: record</source>
        <translation>%1: Fortschrittsprotokoll</translation>
    </message>
    <message>
        <source>No confusions yet.</source>
        <translation>Noch keine Verwechslungen.</translation>
    </message>
    <message>
        <source>Largest confusions:</source>
        <translation>Häufigste Verwechslungen:</translation>
    </message>
    <message>
        <source>The record could not be read: %1</source>
        <translation>Das Fortschrittsprotokoll konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>StudentsModel</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Checks this week</source>
        <translation>Diese Woche geprüft</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Trefferquote</translation>
    </message>
    <message>
        <source>Assignments done</source>
        <translation>Erledigte Aufgaben</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Zuletzt aktiv</translation>
    </message>
</context>
<context>
    <name>SyncStatus</name>
    <message>
        <source>the class server refused: %1</source>
        <translation>der Klassenserver hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>sent to the class %1</source>
        <translation>zuletzt an die Klasse gesendet: %1</translation>
    </message>
    <message>
        <source>class server not reached (%1)</source>
        <translation>Klassenserver nicht erreicht (%1)</translation>
    </message>
    <message>
        <source>no results to send to the class</source>
        <translation>keine Ergebnisse an die Klasse zu senden</translation>
    </message>
    <message>
        <source>1 result waiting (offline)</source>
        <translation>1 Ergebnis wartet (offline)</translation>
    </message>
    <message>
        <source>%1 results waiting (offline)</source>
        <translation>%1 Ergebnisse warten (offline)</translation>
    </message>
    <message>
        <source>1 result waiting; the class server refused: %1</source>
        <translation>1 Ergebnis wartet; der Klassenserver hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>%1 results waiting; the class server refused: %2</source>
        <translation>%1 Ergebnisse warten; der Klassenserver hat abgelehnt: %2</translation>
    </message>
    <message>
        <source>the progress record cannot be read for the class: %1</source>
        <translation>das Fortschrittsprotokoll kann für die Klasse nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>a result was refused: %1</source>
        <translation>ein Ergebnis wurde abgelehnt: %1</translation>
    </message>
    <message>
        <source>1 result waiting</source>
        <translation>1 Ergebnis wartet</translation>
    </message>
    <message>
        <source>%1 results waiting</source>
        <translation>%1 Ergebnisse warten</translation>
    </message>
    <message>
        <source>1 older than 7 days</source>
        <translation>1 älter als 7 Tage</translation>
    </message>
    <message>
        <source>%1 older than 7 days</source>
        <translation>%1 älter als 7 Tage</translation>
    </message>
</context>
<context>
    <name>Synthesizer</name>
    <message>
        <source>No General MIDI SoundFont is installed (looked for %1); install the package fluid-soundfont-gm</source>
        <translation>Es ist kein General-MIDI-SoundFont installiert (gesucht: %1); installieren Sie das Paket fluid-soundfont-gm</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Cannot create the synthesizer&apos;s settings</source>
        <translation>Die Einstellungen des Synthesizers können nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot create the FluidSynth synthesizer</source>
        <translation>Der FluidSynth-Synthesizer kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot load the SoundFont &quot;%1&quot;</source>
        <translation>Der SoundFont „%1“ kann nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>Play</source>
        <extracomment>the player&apos;s buttons, as tooltips and spoken names; Prev goes back to the progression&apos;s start</extracomment>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Zum Anfang</translation>
    </message>
</context>
<context>
    <name>TScoreRecord</name>
    <message>
        <source>Scores</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>%1 from the file &quot;%2&quot;</source>
        <extracomment>an error, then the score file it is about</extracomment>
        <translation>%1 aus der Datei „%2“</translation>
    </message>
</context>
<context>
    <name>TeacherWindow</name>
    <message>
        <source>Vorelle: My Classes</source>
        <translation>Vorelle: Meine Klassen</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klasse:</translation>
    </message>
    <message>
        <source>E&amp;xport Class Results...</source>
        <translation>Klassenergebnisse e&amp;xportieren …</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>&amp;Schüler</translation>
    </message>
    <message>
        <source>Class con&amp;fusions</source>
        <translation>&amp;Verwechslungen der Klasse</translation>
    </message>
    <message>
        <source>&amp;Assignments</source>
        <translation>&amp;Aufgaben</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Cannot connect to the class server: %1</source>
        <translation>Keine Verbindung zum Klassenserver: %1</translation>
    </message>
    <message>
        <source>This login has no teacher&apos;s rights on the class server.</source>
        <translation>Dieser Zugang hat keine Lehrerrechte auf dem Klassenserver.</translation>
    </message>
    <message>
        <source>This login teaches no class on the class server.</source>
        <translation>Zu diesem Zugang gehört auf dem Klassenserver keine Klasse.</translation>
    </message>
    <message>
        <source>Students of the class</source>
        <translation>Schüler der Klasse</translation>
    </message>
    <message>
        <source>Press Enter on a student to open their record.</source>
        <translation>Drücken Sie bei einem Schüler Enter, um sein Fortschrittsprotokoll zu öffnen.</translation>
    </message>
    <message>
        <source>&amp;Open Record</source>
        <translation>&amp;Protokoll öffnen</translation>
    </message>
    <message>
        <source>The class&apos;s confusions</source>
        <translation>Verwechslungen der Klasse</translation>
    </message>
    <message>
        <source>Assignments of the class</source>
        <translation>Aufgaben der Klasse</translation>
    </message>
    <message>
        <source>Grades of the assignment</source>
        <translation>Bewertungen der Aufgabe</translation>
    </message>
    <message>
        <source>&amp;New Assignment...</source>
        <translation>&amp;Neue Aufgabe …</translation>
    </message>
    <message>
        <source>Export &amp;Grades...</source>
        <translation>&amp;Bewertungen exportieren …</translation>
    </message>
    <message>
        <source>Who did the assignment chosen above:</source>
        <translation>Wer die oben gewählte Aufgabe bearbeitet hat:</translation>
    </message>
    <message>
        <source>Read from the class server at %1.</source>
        <translation>Um %1 vom Klassenserver gelesen.</translation>
    </message>
    <message>
        <source>Live updates stopped (%1); the view is read again every minute.</source>
        <translation>Live-Aktualisierung angehalten (%1); die Ansicht wird jede Minute neu gelesen.</translation>
    </message>
    <message>
        <source>No confusions in this class yet.</source>
        <translation>Noch keine Verwechslungen in dieser Klasse.</translation>
    </message>
    <message>
        <source>The class&apos;s largest confusions:</source>
        <translation>Häufigste Verwechslungen der Klasse:</translation>
    </message>
    <message>
        <source>The assignment was not given: %1</source>
        <translation>Die Aufgabe wurde nicht erteilt: %1</translation>
    </message>
    <message>
        <source>Choose an assignment first.</source>
        <translation>Wählen Sie zuerst eine Aufgabe.</translation>
    </message>
    <message>
        <source>Export Grades</source>
        <translation>Bewertungen exportieren</translation>
    </message>
    <message>
        <source>Export Class Results</source>
        <translation>Klassenergebnisse exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Written to %1.</source>
        <translation>In %1 geschrieben.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>%1, students: %2</source>
        <translation>%1, Schüler: %2</translation>
    </message>
</context>
<context>
    <name>TfrmFilePlayer</name>
    <message>
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>the position in the music being played</extracomment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>key %1</source>
        <extracomment>the keyboard key that enters the chord</extracomment>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <translation>Umschalt+%1</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Previous Question</source>
        <translation>Vorherige Frage</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Erase All Chords</source>
        <translation>Akkorde löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Next Question File</source>
        <translation>Nächste Datei</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Strg+Rechts</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Antwort prüfen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a button&apos;s caption and, in brackets, the keyboard key that presses it</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>the keyboard key or keys that enter the chord</extracomment>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Key Shift+%1</source>
        <translation>Taste Umschalt+%1</translation>
    </message>
    <message>
        <source>Play (P)</source>
        <translation>Abspielen (P)</translation>
    </message>
    <message>
        <source>Major + Borrowed %1</source>
        <extracomment>%1: the chords borrowed from the minor key, such as &quot;i, iv&quot;</extracomment>
        <translation>Dur + entlehnte %1</translation>
    </message>
    <message>
        <source>Zav Chord Function &amp; Names Identification</source>
        <translation>Zav – Stufen, Akkordsymbole &amp; Akkordtypen erkennen</translation>
    </message>
    <message>
        <source>Functions:</source>
        <translation>Stufen:</translation>
    </message>
    <message>
        <source>Previous  Question</source>
        <translation>Vorherige Frage</translation>
    </message>
    <message>
        <source>Maj. Key:</source>
        <extracomment>the major key of the question, not a key of the keyboard</extracomment>
        <translation>Dur:</translation>
    </message>
    <message>
        <source>Min. Key:</source>
        <extracomment>the minor key of the question, not a key of the keyboard</extracomment>
        <translation>Moll:</translation>
    </message>
    <message>
        <source>Reset Scoring</source>
        <translation>Wertung löschen</translation>
    </message>
    <message>
        <source>File Num.</source>
        <translation>Datei-Nr.</translation>
    </message>
    <message>
        <source>Question Num.</source>
        <translation>Frage-Nr.</translation>
    </message>
    <message>
        <source>Av. Hearings</source>
        <translation>Ø Wiedergaben</translation>
    </message>
    <message>
        <source>Ques. Hearings</source>
        <translation>Wiederg. (Frage)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Quiz Mode</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>quiz mode switched off</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Prepare Quiz</source>
        <translation>Test vorbereiten</translation>
    </message>
    <message>
        <source>Quiz in Progress</source>
        <translation>Test läuft</translation>
    </message>
    <message>
        <source>Review Scores</source>
        <translation>Ergebnisse ansehen</translation>
    </message>
    <message>
        <source>Print Scores</source>
        <translation>Ergebnisse drucken</translation>
    </message>
    <message>
        <source>My Progress</source>
        <translation>Mein Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Function/Chord/Quality</source>
        <translation>Stufe/Akkord/Typ</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Chord Symbols</source>
        <translation>Akkordsymbole</translation>
    </message>
    <message>
        <source>Qualities</source>
        <translation>Akkordtypen</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>Mixed Diatonic Chords</source>
        <translation>Gemischte leitereigene Akkorde</translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <extracomment>%1: the chords borrowed from the minor key</extracomment>
        <translation>Entlehnte Akkorde %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Program Help</source>
        <translation>Programmhilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Vorelle %1
Ear training for harmony: chord functions, chord symbols and chord qualities.

This program is provided &quot;as is&quot;, without warranty of any kind, express or implied.</source>
        <translation>Vorelle %1
Gehörbildung für die Harmonielehre: Stufen, Akkordsymbole und Akkordtypen.

Dieses Programm wird „wie besehen“ bereitgestellt, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art.</translation>
    </message>
    <message>
        <source>Unknown level item %1</source>
        <translation>Unbekannter Lektionseintrag %1</translation>
    </message>
    <message>
        <source>Congratulations! That is the last question file of the second course.</source>
        <translation>Herzlichen Glückwunsch! Das ist die letzte Fragendatei des zweiten Kurses.</translation>
    </message>
    <message>
        <source>No question file is open, so there is no next question file. Choose a level from the Levels menu, or open a set with File &gt; Open.</source>
        <translation>Es ist keine Fragendatei geöffnet, daher gibt es keine nächste Fragendatei. Wählen Sie eine Lektion im Menü „Lektionen“, oder öffnen Sie einen Fragensatz mit Datei &gt; Öffnen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a question file of the course, so there is no next question file to open. Choose a level from the Levels menu, or open another set with File &gt; Open.</source>
        <translation>„%1“ ist keine Fragendatei des Kurses, daher gibt es keine nächste Fragendatei zum Öffnen. Wählen Sie eine Lektion im Menü „Lektionen“, oder öffnen Sie einen anderen Fragensatz mit Datei &gt; Öffnen.</translation>
    </message>
    <message>
        <source>Congratulations! That is the last question file.</source>
        <translation>Herzlichen Glückwunsch! Das ist die letzte Fragendatei.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>The question file names the MIDI file &quot;%1&quot;, which is refused: %2; a question file names only files in its own folder</source>
        <translation>Die Fragendatei nennt die MIDI-Datei „%1“, die abgelehnt wird: %2; eine Fragendatei nennt nur Dateien in ihrem eigenen Ordner</translation>
    </message>
    <message>
        <source>ZAV files (*.zav)</source>
        <translation>ZAV-Dateien (*.zav)</translation>
    </message>
    <message>
        <source>My question sets</source>
        <translation>Meine Fragensätze</translation>
    </message>
    <message>
        <source>Vorelle course</source>
        <translation>Vorelle-Kurs</translation>
    </message>
    <message>
        <source>No file was selected</source>
        <translation>Es wurde keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>Last question. Your score &gt; 90%. Click &quot;Yes&quot; and go on to next question file; OR click &quot;Retry&quot; and shuffle and repeat these questions?.</source>
        <extracomment>&quot;Yes&quot; and &quot;Retry&quot; are the box&apos;s buttons</extracomment>
        <translation>Letzte Frage. Ihre Wertung liegt über 90 %. Klicken Sie auf „Ja“, um zur nächsten Fragendatei zu gehen, ODER auf „Wiederholen“, um diese Fragen gemischt zu wiederholen.</translation>
    </message>
    <message>
        <source>Last Question. Your score &lt; 90%. Click &quot;Retry&quot; and Shuffle and Repeat for better score. If &quot;No&quot;, next question File opens automatically.</source>
        <extracomment>&quot;Retry&quot; and &quot;No&quot; are the box&apos;s buttons</extracomment>
        <translation>Letzte Frage. Ihre Wertung liegt unter 90 %. Klicken Sie auf „Wiederholen“, um die Fragen gemischt für eine bessere Wertung zu wiederholen. Bei „Nein“ öffnet sich automatisch die nächste Fragendatei.</translation>
    </message>
    <message>
        <source>There are no previous questions.</source>
        <translation>Es gibt keine vorherigen Fragen.</translation>
    </message>
    <message>
        <source>Scores File Name</source>
        <translation>Name der Ergebnisdatei</translation>
    </message>
    <message>
        <source>Please name your scores file.</source>
        <translation>Bitte benennen Sie Ihre Ergebnisdatei.</translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <source>How many test questions?</source>
        <translation>Wie viele Testfragen?</translation>
    </message>
    <message>
        <source>Please Begin again and type a valid number</source>
        <translation>Bitte beginnen Sie erneut und geben Sie eine gültige Zahl ein</translation>
    </message>
    <message>
        <source>20 is maximum number of test questions in one file. Therefore there will be 20 test questions.</source>
        <translation>Höchstens 20 Testfragen passen in eine Datei. Daher gibt es 20 Testfragen.</translation>
    </message>
    <message>
        <source>Click YES if this is a NEW TEST and you wish to erase ALL previous scores. Click NO if you need previous scores</source>
        <extracomment>YES and NO are the box&apos;s buttons</extracomment>
        <translation>Klicken Sie auf JA, wenn dies ein NEUER TEST ist und Sie ALLE bisherigen Ergebnisse löschen möchten. Klicken Sie auf NEIN, wenn Sie die bisherigen Ergebnisse brauchen</translation>
    </message>
    <message>
        <source>Select Functions, Chords, or Qualities; Select Level or File Number; click Green Triangle to begin.</source>
        <translation>Wählen Sie Stufen, Akkordsymbole oder Akkordtypen; wählen Sie eine Lektion oder Dateinummer; klicken Sie auf das grüne Dreieck, um zu beginnen.</translation>
    </message>
    <message>
        <source>END OF QUIZ. Do you wish to review score?</source>
        <translation>ENDE DES TESTS. Möchten Sie die Ergebnisse ansehen?</translation>
    </message>
    <message>
        <source>What is the name of your scores file?</source>
        <translation>Wie heißt Ihre Ergebnisdatei?</translation>
    </message>
    <message>
        <source>I cannot find that file.</source>
        <translation>Ich kann diese Datei nicht finden.</translation>
    </message>
    <message>
        <source>Ready to print scores?</source>
        <translation>Bereit zum Drucken der Ergebnisse?</translation>
    </message>
    <message>
        <source>%1 has no dominant of its own</source>
        <translation>%1: keine Zwischendominante möglich</translation>
    </message>
    <message>
        <source>That was the last chord.</source>
        <translation>Das war der letzte Akkord.</translation>
    </message>
    <message>
        <source>no chord to figure</source>
        <translation>kein Akkord zum Beziffern</translation>
    </message>
    <message>
        <source>%1 takes no %2</source>
        <translation>%1: kein %2 möglich</translation>
    </message>
    <message>
        <source>%1 of</source>
        <translation>%1 von</translation>
    </message>
    <message>
        <source>only five or five seven is applied</source>
        <translation>nur die Dominante, mit oder ohne Septime, kann Zwischendominante sein</translation>
    </message>
    <message>
        <source>Hide Answer</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Assignments...</source>
        <translation>Aufgaben …</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Class...</source>
        <translation>Klasse …</translation>
    </message>
</context>
<context>
    <name>TrackBarAccessible</name>
    <message>
        <source>%1 s</source>
        <extracomment>seconds into the music</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>UnsavedChecks</name>
    <message>
        <source>it is no list of answers (%1)</source>
        <translation>es ist keine Antwortliste (%1)</translation>
    </message>
    <message>
        <source>it is of a version this program does not read</source>
        <translation>es hat eine Version, die dieses Programm nicht liest</translation>
    </message>
    <message>
        <source>answer %1 of it cannot be read</source>
        <translation>Antwort %1 daraus kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>WeakSpotSet</name>
    <message>
        <source>the question set %1 in %2 was not written by Practise Weak Spots, so it is left as it is. Rename or move its files (%1.zav, %1_01.mid, ...) to practise your weak spots here.</source>
        <translation>der Fragensatz %1 in %2 wurde nicht von „Schwachstellen üben“ geschrieben und bleibt daher unverändert. Benennen Sie seine Dateien (%1.zav, %1_01.mid, …) um oder verschieben Sie sie, um hier Ihre Schwachstellen zu üben.</translation>
    </message>
    <message>
        <source>no question to practise yet</source>
        <translation>noch keine Frage zum Üben</translation>
    </message>
</context>
</TS>
