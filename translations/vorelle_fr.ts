<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CheckResultLine</name>
    <message>
        <source>The first chord sets the key and is not scored.</source>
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
</TS>
