<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AccuracyPlot</name>
    <message>
        <source>Week (from Monday); the number above a point is the chords answered that week; a dashed line: the highest level practised changes</source>
        <translation>Settimana (dal lunedì); il numero sopra un punto indica a quanti accordi hai risposto in quella settimana; una linea tratteggiata: cambia il livello più alto praticato</translation>
    </message>
    <message>
        <source>Accuracy per week</source>
        <translation>Precisione per settimana</translation>
    </message>
    <message>
        <source>Week of %1: %2% of %3 chords</source>
        <translation>Settimana del %1: %2% di %3 accordi</translation>
    </message>
    <message>
        <source>, highest level %1</source>
        <translation>, livello più alto %1</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Ancora nessuna risposta.</translation>
    </message>
</context>
<context>
    <name>AssignmentsDialog</name>
    <message>
        <source>Assignments</source>
        <translation>Compiti</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Svolto</translation>
    </message>
    <message>
        <source>set not available</source>
        <translation>serie non disponibile</translation>
    </message>
    <message>
        <source>done</source>
        <translation>svolto</translation>
    </message>
    <message>
        <source>not done (past due)</source>
        <translation>non svolto (scaduto)</translation>
    </message>
    <message>
        <source>%1 of 1 question</source>
        <translation>%1 di 1 domanda</translation>
    </message>
    <message>
        <source>%1 of %2 questions</source>
        <translation>%1 di %2 domande</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>non svolto</translation>
    </message>
    <message>
        <source>Sign in to your class (File &gt; Class...) to see its assignments.</source>
        <translation>Accedi alla tua classe (File &gt; Classe...) per vederne i compiti.</translation>
    </message>
    <message>
        <source>Your classes have no assignments.</source>
        <translation>Le tue classi non hanno compiti.</translation>
    </message>
    <message>
        <source>Open an assignment&apos;s set from your own question sets with File &gt; Open; your checks on it are sent with the assignment.</source>
        <translation>Apri la serie di un compito dalle tue serie di domande con File &gt; Apri; le tue verifiche vengono inviate con il compito.</translation>
    </message>
</context>
<context>
    <name>AssignmentsModel</name>
    <message>
        <source>First check</source>
        <translation>Prima verifica</translation>
    </message>
    <message>
        <source>Best check</source>
        <translation>Verifica migliore</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Ultima verifica</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Question set</source>
        <translation>Serie di domande</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Students done</source>
        <translation>Svolto da</translation>
    </message>
</context>
<context>
    <name>BarExcerpt</name>
    <message>
        <source>The progression has no bar %1.</source>
        <translation>La progressione non ha la battuta %1.</translation>
    </message>
</context>
<context>
    <name>BareFileName</name>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>it names a folder</source>
        <translation>indica una cartella</translation>
    </message>
    <message>
        <source>it holds a folder separator</source>
        <translation>contiene un separatore di cartelle</translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation>contiene un carattere di controllo</translation>
    </message>
</context>
<context>
    <name>CheckResult</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>bar %1: right chord, wrong inversion: you answered %2, it was %3</source>
        <translation>battuta %1: accordo giusto, rivolto sbagliato: hai risposto %2, era %3</translation>
    </message>
    <message>
        <source>bar %1: you answered %2, it was %3</source>
        <translation>battuta %1: hai risposto %2, era %3</translation>
    </message>
    <message>
        <source>every chord right</source>
        <translation>tutti gli accordi giusti</translation>
    </message>
    <message>
        <source>bar %1 wrong</source>
        <translation>battuta %1 sbagliata</translation>
    </message>
    <message>
        <source>bars %1 wrong</source>
        <translation>battute %1 sbagliate</translation>
    </message>
    <message>
        <source>bar %1: you answered nothing, it was %2</source>
        <translation>battuta %1: non hai risposto, era %2</translation>
    </message>
</context>
<context>
    <name>CheckResultLine</name>
    <message>
        <source>The first chord sets the key and is not scored.</source>
        <translation>Il primo accordo stabilisce la tonalità e non conta nel punteggio.</translation>
    </message>
</context>
<context>
    <name>CheckedFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a symbolic link, which is never written through; remove it or choose another name</source>
        <translation>Impossibile creare il file «%1». È un collegamento simbolico, attraverso il quale non si scrive mai; rimuovilo o scegli un altro nome</translation>
    </message>
</context>
<context>
    <name>ChordAccuracyModel</name>
    <message>
        <source>%1% of %2</source>
        <translation>%1% di %2</translation>
    </message>
    <message>
        <source>Chord played</source>
        <translation>Accordo suonato</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Da sempre</translation>
    </message>
</context>
<context>
    <name>ConfusionHeatmap</name>
    <message>
        <source>Confusions</source>
        <translation>Confusioni</translation>
    </message>
    <message>
        <source>Rows: the chord played. Columns: the chord answered.</source>
        <translation>Righe: l&apos;accordo suonato. Colonne: la risposta data.</translation>
    </message>
    <message>
        <source>%1 never played</source>
        <translation>%1: mai suonato</translation>
    </message>
    <message>
        <source>no single chord</source>
        <translation>nessun accordo preciso</translation>
    </message>
    <message>
        <source>%1 answered as %2, none of %3</source>
        <translation>%1 identificato come %2, nessuna di %3</translation>
    </message>
    <message>
        <source>%1 answered as %2, %3 of %4</source>
        <translation>%1 identificato come %2, %3 di %4</translation>
    </message>
    <message>
        <source>, too few answers to tell</source>
        <translation>, troppo poche risposte per giudicare</translation>
    </message>
</context>
<context>
    <name>ConfusionLegend</name>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>&quot;other&quot;: a bar left blank, or an answer that names no single chord (such as a quality that is not the chord&apos;s own)</source>
        <translation>«altro»: una battuta lasciata vuota, o una risposta che non indica nessun accordo preciso (come una qualità che non è quella dell&apos;accordo)</translation>
    </message>
    <message>
        <source>Each cell is shaded by its share of the chord played, dark for a few, yellow for all; blank: none; grey: fewer than %1 answers; outlined: the right answer. </source>
        <translation>Ogni cella è ombreggiata secondo la sua parte delle volte in cui l&apos;accordo è stato suonato: scura per poche, gialla per tutte; vuota: nessuna; grigia: meno di %1 risposte; bordata: la risposta giusta. </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>a legend entry: a cell of no answers</extracomment>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>under %1 answers</source>
        <translation>meno di %1 risposte</translation>
    </message>
    <message>
        <source>right answer</source>
        <translation>risposta giusta</translation>
    </message>
</context>
<context>
    <name>ConfusionTable</name>
    <message>
        <source>other</source>
        <extracomment>the column of answers that name no single chord</extracomment>
        <translation>altro</translation>
    </message>
    <message>
        <source>%1 answered as no single chord: %2 of %3</source>
        <translation>%1 identificato come nessun accordo preciso: %2 di %3</translation>
    </message>
    <message>
        <source>%1 answered as %2: %3 of %4</source>
        <translation>%1 identificato come %2: %3 di %4</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>The answers could not be read: %1</source>
        <translation>Impossibile leggere le risposte: %1</translation>
    </message>
    <message>
        <source>The answers could not be read: the record is damaged (its answers repeat)</source>
        <translation>Impossibile leggere le risposte: il registro è danneggiato (le sue risposte si ripetono)</translation>
    </message>
</context>
<context>
    <name>CsvExportDialog</name>
    <message>
        <source>Exporting the answers to %1...</source>
        <translation>Esportazione delle risposte in %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Esporta le risposte</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 chord answers were exported to %2.</source>
        <translation>Sono state esportate %1 risposte sugli accordi in %2.</translation>
    </message>
    <message>
        <source>The export was cancelled; %1 was left as it was.</source>
        <translation>Esportazione annullata; %1 è rimasto com&apos;era.</translation>
    </message>
</context>
<context>
    <name>CsvExportJob</name>
    <message>
        <source>The progress record %1 cannot be read: %2.</source>
        <translation>Impossibile leggere il registro dei progressi %1: %2.</translation>
    </message>
    <message>
        <source>The answers could not be exported.</source>
        <translation>Impossibile esportare le risposte.</translation>
    </message>
</context>
<context>
    <name>FigureRow</name>
    <message>
        <source>Key %1</source>
        <extracomment>the keyboard key that enters the figure</extracomment>
        <translation>Tasto %1</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>tasto %1</translation>
    </message>
    <message>
        <source>of</source>
        <extracomment>&quot;V of V&quot;: the applied chord</extracomment>
        <translation>di</translation>
    </message>
    <message>
        <source>Key / or O: V or V7 of the next chord</source>
        <translation>Tasto / o O: V o V7 dell&apos;accordo successivo</translation>
    </message>
    <message>
        <source>applied chord, key slash or O</source>
        <translation>dominante secondaria, tasto barra o O</translation>
    </message>
</context>
<context>
    <name>FiguredLevelTable</name>
    <message>
        <source>First inversions: I6, IV6, V6</source>
        <translation>Primi rivolti: I6, IV6, V6</translation>
    </message>
    <message>
        <source>The cadential six-four</source>
        <translation>La quarta e sesta cadenzale</translation>
    </message>
    <message>
        <source>Passing and pedal six-fours</source>
        <translation>Quarta e sesta di passaggio e di pedale</translation>
    </message>
    <message>
        <source>V7 and its resolution</source>
        <translation>V7 e la sua risoluzione</translation>
    </message>
    <message>
        <source>Inversions of V7: V65, V43, V42</source>
        <translation>Rivolti di V7: V65, V43, V42</translation>
    </message>
    <message>
        <source>ii6 and ii65 before the cadence</source>
        <translation>ii6 e ii65 prima della cadenza</translation>
    </message>
    <message>
        <source>viio6 and viio7</source>
        <translation>viio6 e viio7</translation>
    </message>
    <message>
        <source>V/V and V7/V</source>
        <translation>V/V e V7/V</translation>
    </message>
    <message>
        <source>V/vi and V7/vi</source>
        <translation>V/vi e V7/vi</translation>
    </message>
    <message>
        <source>V/IV and V7/IV</source>
        <translation>V/IV e V7/IV</translation>
    </message>
    <message>
        <source>V/ii and V7/ii</source>
        <translation>V/ii e V7/ii</translation>
    </message>
    <message>
        <source>Minor keys: i6, iv6, iio6, i64</source>
        <translation>Tonalità minori: i6, iv6, iio6, i64</translation>
    </message>
    <message>
        <source>Minor keys: sevenths and V/V</source>
        <translation>Tonalità minori: settime e V/V</translation>
    </message>
    <message>
        <source>Everything mixed, major keys</source>
        <translation>Tutto misto, tonalità maggiori</translation>
    </message>
    <message>
        <source>Everything mixed, minor keys</source>
        <translation>Tutto misto, tonalità minori</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Cannot lock file &quot;%1&quot;. %2</source>
        <translation>Impossibile bloccare il file «%1». %2</translation>
    </message>
    <message>
        <source>Its lock file is a symbolic link</source>
        <translation>Il suo file di blocco è un collegamento simbolico</translation>
    </message>
    <message>
        <source>Its lock file %1 belongs to another user (%2), and others may not read it</source>
        <translation>Il suo file di blocco %1 appartiene a un altro utente (%2), e gli altri non possono leggerlo</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a regular file</source>
        <translation>Il suo file di blocco %1 non è un file normale</translation>
    </message>
    <message>
        <source>Another program is changing it; try again</source>
        <translation>Un altro programma lo sta modificando; riprova</translation>
    </message>
</context>
<context>
    <name>FluidApi</name>
    <message>
        <source>Cannot load the FluidSynth library %1 (%2); install the package libfluidsynth3</source>
        <translation>Impossibile caricare la libreria FluidSynth %1 (%2); installa il pacchetto libfluidsynth3</translation>
    </message>
    <message>
        <source>The FluidSynth library %1 has no function %2; FluidSynth 2.3 or newer is needed</source>
        <translation>La libreria FluidSynth %1 non ha la funzione %2; serve FluidSynth 2.3 o successivo</translation>
    </message>
</context>
<context>
    <name>GradesModel</name>
    <message>
        <source>Not started</source>
        <translation>Non iniziato</translation>
    </message>
    <message>
        <source>On time</source>
        <translation>In tempo</translation>
    </message>
    <message>
        <source>Late (answered after the due time)</source>
        <translation>In ritardo (svolto dopo la scadenza)</translation>
    </message>
    <message>
        <source>Uploaded late (answered in time, offline)</source>
        <translation>Arrivato in ritardo (svolto in tempo, offline)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nessun dato</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Studente</translation>
    </message>
    <message>
        <source>Questions checked</source>
        <translation>Domande verificate</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Last answered</source>
        <translation>Ultima risposta</translation>
    </message>
    <message>
        <source>Handed in</source>
        <translation>Consegna</translation>
    </message>
    <message>
        <source>not answered yet</source>
        <translation>non ancora svolto</translation>
    </message>
</context>
<context>
    <name>GridFile</name>
    <message>
        <source>The file</source>
        <translation>Il file</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot;</source>
        <translation>Il file «%1»</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Valore numerico non valido</translation>
    </message>
    <message>
        <source>Invalid numeric input in the file &quot;%1&quot;</source>
        <translation>Valore numerico non valido nel file «%1»</translation>
    </message>
    <message>
        <source>%1 has %2 columns; at most %3 can be read</source>
        <translation>%1 ha %2 colonne; se ne possono leggere al massimo %3</translation>
    </message>
    <message>
        <source>%1 holds %2 questions; at most %3 can be asked</source>
        <translation>%1 contiene %2 domande; se ne possono porre al massimo %3</translation>
    </message>
    <message>
        <source>%1 has a cell of %2 characters in row %3, column %4; at most %5 fit there</source>
        <translation>%1 ha una cella di %2 caratteri alla riga %3, colonna %4; lì ne entrano al massimo %5</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help document is missing:
%1

Install Vorelle again to bring it back.</source>
        <translation>Manca il documento della guida:
%1

Installa di nuovo Vorelle per ripristinarlo.</translation>
    </message>
    <message>
        <source>No program to show PDF documents was found, so the help cannot be opened.

The help is the document
%1

Install a PDF viewer (for example: sudo apt install evince; or okular, or qpdfview), then choose Help &gt; Program Help again, or open that document with any PDF viewer.</source>
        <translation>Non è stato trovato nessun programma per visualizzare documenti PDF, quindi la guida non si può aprire.

La guida è il documento
%1

Installa un visualizzatore PDF (per esempio: sudo apt install evince; oppure okular, o qpdfview), poi scegli di nuovo Aiuto &gt; Guida del programma, oppure apri quel documento con un qualsiasi visualizzatore PDF.</translation>
    </message>
</context>
<context>
    <name>InstallLayout</name>
    <message>
        <source>No folder for your own files is known: HOME is not set and your account names no home folder</source>
        <translation>Non si conosce nessuna cartella per i tuoi file: HOME non è impostata e il tuo account non indica una cartella personale</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;: %2</source>
        <translation>Impossibile creare la cartella «%1»: %2</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>The language could not be saved in %1.</source>
        <translation>Impossibile salvare la lingua in %1.</translation>
    </message>
    <message>
        <source>Vorelle will use %1 from its next start.</source>
        <translation>Vorelle userà %1 dal prossimo avvio.</translation>
    </message>
    <message>
        <source>German Function Symbols</source>
        <extracomment>German harmony names chords by function (T, S, D) rather than by degree.</extracomment>
        <translation>Simboli funzionali tedeschi</translation>
    </message>
    <message>
        <source>The setting could not be saved in %1.</source>
        <translation>Impossibile salvare l&apos;impostazione in %1.</translation>
    </message>
</context>
<context>
    <name>LevelName</name>
    <message>
        <source>Mixed Diatonic Chords &gt; %1</source>
        <extracomment>a level&apos;s name under its menu, &quot;Mixed Diatonic Chords &gt; I, IV, V&quot;</extracomment>
        <translation>Accordi diatonici misti &gt; %1</translation>
    </message>
    <message>
        <source>Second Course &gt; %1</source>
        <extracomment>a second-course level under its menu, &quot;Second Course &gt; The cadential six-four&quot;</extracomment>
        <translation>Secondo corso &gt; %1</translation>
    </message>
</context>
<context>
    <name>ListeningAids</name>
    <message>
        <source>Hear the Key is not available while a quiz is in progress: a quiz tests the ear without help.</source>
        <translation>«Ascolta la tonalità» non è disponibile durante un quiz: un quiz mette alla prova l&apos;orecchio senza aiuti.</translation>
    </message>
    <message>
        <source>Check the answer first. Then each bar can be heard on its own, and your answer beside the right chord.</source>
        <translation>Prima verifica la risposta. Poi potrai ascoltare ogni battuta da sola, e la tua risposta accanto all&apos;accordo giusto.</translation>
    </message>
    <message>
        <source>The title of this question does not begin with a key, so its key cannot be played.</source>
        <translation>Il titolo di questa domanda non inizia con una tonalità, quindi la sua tonalità non si può suonare.</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>A&amp;scolto</translation>
    </message>
    <message>
        <source>Hear the &amp;Key</source>
        <extracomment>the music key; the underlined letter is the aid&apos;s key K</extracomment>
        <translation>Ascolta la &amp;tonalità</translation>
    </message>
    <message>
        <source>Play &amp;Slower</source>
        <translation>Riproduci più &amp;lento</translation>
    </message>
    <message>
        <source>Hear This &amp;Bar</source>
        <translation>Ascolta questa &amp;battuta</translation>
    </message>
    <message>
        <source>Hear My &amp;Answer</source>
        <translation>Ascolta la mia &amp;risposta</translation>
    </message>
</context>
<context>
    <name>MidiFile</name>
    <message>
        <source>&quot;%1&quot; is not a valid MIDI file: %2</source>
        <translation>«%1» non è un file MIDI valido: %2</translation>
    </message>
    <message>
        <source>delta time</source>
        <translation>un tempo delta</translation>
    </message>
    <message>
        <source>an event</source>
        <translation>un evento</translation>
    </message>
    <message>
        <source>a meta event type</source>
        <translation>un tipo di meta-evento</translation>
    </message>
    <message>
        <source>a meta event length</source>
        <translation>una lunghezza di meta-evento</translation>
    </message>
    <message>
        <source>a meta event</source>
        <translation>un meta-evento</translation>
    </message>
    <message>
        <source>tempo event with %1 data bytes</source>
        <translation>evento di tempo con %1 byte di dati</translation>
    </message>
    <message>
        <source>a system-exclusive length</source>
        <translation>una lunghezza di System Exclusive</translation>
    </message>
    <message>
        <source>a system-exclusive event</source>
        <translation>un evento System Exclusive</translation>
    </message>
    <message>
        <source>unexpected status byte %1</source>
        <translation>byte di stato inatteso %1</translation>
    </message>
    <message>
        <source>data byte %1 without a status byte</source>
        <translation>byte di dati %1 senza byte di stato</translation>
    </message>
    <message>
        <source>a channel message</source>
        <translation>un messaggio di canale</translation>
    </message>
    <message>
        <source>it holds more than %1 events</source>
        <translation>contiene più di %1 eventi</translation>
    </message>
    <message>
        <source>track ends inside %1</source>
        <translation>la traccia finisce all&apos;interno di %1</translation>
    </message>
    <message>
        <source>%1 is longer than four bytes</source>
        <translation>%1 supera i quattro byte</translation>
    </message>
    <message>
        <source>channel message is missing a data byte</source>
        <translation>al messaggio di canale manca un byte di dati</translation>
    </message>
    <message>
        <source>track %1, byte %2: %3</source>
        <translation>traccia %1, byte %2: %3</translation>
    </message>
    <message>
        <source>it does not start with a MIDI header (MThd)</source>
        <translation>non inizia con un&apos;intestazione MIDI (MThd)</translation>
    </message>
    <message>
        <source>the header chunk is truncated</source>
        <translation>il blocco di intestazione è troncato</translation>
    </message>
    <message>
        <source>the header chunk is only %1 bytes long</source>
        <translation>il blocco di intestazione è lungo solo %1 byte</translation>
    </message>
    <message>
        <source>format 2 (independent sequences) is not supported</source>
        <translation>il formato 2 (sequenze indipendenti) non è supportato</translation>
    </message>
    <message>
        <source>unknown format %1</source>
        <translation>formato sconosciuto %1</translation>
    </message>
    <message>
        <source>SMPTE time division is not supported</source>
        <translation>la divisione temporale SMPTE non è supportata</translation>
    </message>
    <message>
        <source>the time division is zero</source>
        <translation>la divisione temporale è zero</translation>
    </message>
    <message>
        <source>track %1 of %2 is missing</source>
        <translation>manca la traccia %1 di %2</translation>
    </message>
    <message>
        <source>track %1&apos;s chunk is truncated (%2 bytes declared, %3 present)</source>
        <translation>il blocco della traccia %1 è troncato (%2 byte dichiarati, %3 presenti)</translation>
    </message>
    <message>
        <source>a chunk is truncated (%1 bytes declared, %2 present)</source>
        <translation>un blocco è troncato (%1 byte dichiarati, %2 presenti)</translation>
    </message>
    <message>
        <source>it is longer than 24 hours</source>
        <translation>dura più di 24 ore</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere «%1»: %2</translation>
    </message>
</context>
<context>
    <name>MusicAid</name>
    <message>
        <source>Check the answer first. Then the music of the question can be shown.</source>
        <translation>Prima verifica la risposta. Poi si potrà mostrare la partitura della domanda.</translation>
    </message>
    <message>
        <source>The music is saved as a PDF file (.pdf) or a PNG picture (.png): give the file name one of these endings.</source>
        <translation>La partitura si salva come file PDF (.pdf) o immagine PNG (.png): dai al nome del file una di queste estensioni.</translation>
    </message>
    <message>
        <source>Show the &amp;Music</source>
        <translation>Mostra la &amp;partitura</translation>
    </message>
    <message>
        <source>Your answer: %1</source>
        <translation>La tua risposta: %1</translation>
    </message>
    <message>
        <source>Save the Music</source>
        <translation>Salva la partitura</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;PNG pictures (*.png)</source>
        <translation>File PDF (*.pdf);;Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture of the music could not be made.</source>
        <translation>Impossibile creare l&apos;immagine della partitura.</translation>
    </message>
</context>
<context>
    <name>MusicNames</name>
    <message>
        <source>No music names for the language &quot;%1&quot;</source>
        <translation>Nessun nome musicale per la lingua «%1»</translation>
    </message>
    <message>
        <source>The music names &quot;%1&quot; are not of the language &quot;%2&quot;</source>
        <translation>I nomi musicali «%1» non sono della lingua «%2»</translation>
    </message>
</context>
<context>
    <name>NamingFile</name>
    <message>
        <source>The music names &quot;%1&quot;</source>
        <translation>I nomi musicali «%1»</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, riga %1</translation>
    </message>
    <message>
        <source>, key &quot;%1&quot;</source>
        <translation>, chiave «%1»</translation>
    </message>
    <message>
        <source>the value must hold %1 exactly once, where the root goes</source>
        <translation>il valore deve contenere %1 esattamente una volta, dove va la fondamentale</translation>
    </message>
    <message>
        <source>a spoken form is words only, without &quot;%1&quot;</source>
        <translation>una forma parlata contiene solo parole, senza «%1»</translation>
    </message>
    <message>
        <source>an alternative is empty</source>
        <translation>un&apos;alternativa è vuota</translation>
    </message>
    <message>
        <source>the value must be &quot;ignored&quot; or &quot;significant&quot;</source>
        <translation>il valore deve essere «ignored» o «significant»</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>il file supera i %1 byte</translation>
    </message>
    <message>
        <source>the line is longer than %1 bytes</source>
        <translation>la riga supera i %1 byte</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>la riga non è testo UTF-8</translation>
    </message>
    <message>
        <source>the line holds a control character</source>
        <translation>la riga contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>the line is neither a comment nor &quot;key = value&quot;</source>
        <translation>la riga non è né un commento né «chiave = valore»</translation>
    </message>
    <message>
        <source>not a key name</source>
        <translation>non è un nome di chiave</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>chiave sconosciuta</translation>
    </message>
    <message>
        <source>given twice (first on line %1)</source>
        <translation>indicata due volte (la prima alla riga %1)</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>il valore è vuoto</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>il valore supera i %1 caratteri</translation>
    </message>
    <message>
        <source>missing (the table has others of its group)</source>
        <translation>manca (la tabella ha altre chiavi del suo gruppo)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manca</translation>
    </message>
</context>
<context>
    <name>NewAssignmentDialog</name>
    <message>
        <source>New Assignment</source>
        <translation>Nuovo compito</translation>
    </message>
    <message>
        <source>A &amp;teachers&apos; set on the server:</source>
        <translation>Una serie dei &amp;docenti sul server:</translation>
    </message>
    <message>
        <source>A question file of the c&amp;ourse:</source>
        <translation>Un file di domande del c&amp;orso:</translation>
    </message>
    <message>
        <source>A question &amp;file:</source>
        <translation>Un &amp;file di domande:</translation>
    </message>
    <message>
        <source>Teachers&apos; sets on the server</source>
        <translation>Serie dei docenti sul server</translation>
    </message>
    <message>
        <source>%1 (%2 questions, %3)</source>
        <translation>%1 (%2 domande, %3)</translation>
    </message>
    <message>
        <source>Question files of the course</source>
        <translation>File di domande del corso</translation>
    </message>
    <message>
        <source>Question file</source>
        <translation>File di domande</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>Question files (*.zav)</source>
        <translation>File di domande (*.zav)</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Classe:</translation>
    </message>
    <message>
        <source>O&amp;pens:</source>
        <translation>&amp;Apertura:</translation>
    </message>
    <message>
        <source>&amp;Due:</source>
        <translation>Scade&amp;nza:</translation>
    </message>
    <message>
        <source>&amp;Result counts:</source>
        <translation>&amp;Risultato considerato:</translation>
    </message>
    <message>
        <source>&amp;Give</source>
        <translation>Asse&amp;gna</translation>
    </message>
    <message>
        <source>Choose a class.</source>
        <translation>Scegli una classe.</translation>
    </message>
    <message>
        <source>Choose a question set.</source>
        <translation>Scegli una serie di domande.</translation>
    </message>
    <message>
        <source>The due time must come after the opening.</source>
        <translation>La scadenza deve venire dopo l&apos;apertura.</translation>
    </message>
    <message>
        <source>%1 (1 question, %2)</source>
        <translation>%1 (1 domanda, %2)</translation>
    </message>
    <message>
        <source>The set would be named &quot;%1&quot;, which a student&apos;s program cannot write: %2. Rename the question file.</source>
        <translation>La serie si chiamerebbe «%1», che il programma di uno studente non può scrivere: %2. Rinomina il file delle domande.</translation>
    </message>
</context>
<context>
    <name>OpenFolder</name>
    <message>
        <source>It is not a folder</source>
        <translation>Non è una cartella</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire la cartella «%1». %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <source>No keyring is running on this desktop.</source>
        <translation>Nessun portachiavi è in esecuzione su questo desktop.</translation>
    </message>
    <message>
        <source>The keyring refused access: %1</source>
        <translation>Il portachiavi ha negato l&apos;accesso: %1</translation>
    </message>
    <message>
        <source>The keyring failed: %1</source>
        <translation>Errore del portachiavi: %1</translation>
    </message>
</context>
<context>
    <name>PlaybackEngine</name>
    <message>
        <source>No sound device could be opened, so the progressions will play silently. Check that the computer&apos;s sound is working and restart the program to hear them.</source>
        <translation>Non è stato possibile aprire nessun dispositivo audio, quindi le progressioni verranno riprodotte senza suono. Controlla che l&apos;audio del computer funzioni e riavvia il programma per ascoltarle.</translation>
    </message>
    <message>
        <source>The sound device stopped working, so the progressions will play silently. Check that the computer&apos;s sound is working; the program tries it again each time Play is pressed.</source>
        <translation>Il dispositivo audio ha smesso di funzionare, quindi le progressioni verranno riprodotte senza suono. Controlla che l&apos;audio del computer funzioni; il programma riprova ogni volta che si preme Riproduci.</translation>
    </message>
</context>
<context>
    <name>ProgressLink</name>
    <message>
        <source>My Progress</source>
        <translation>I miei progressi</translation>
    </message>
    <message>
        <source>A quiz is in progress. Finish it (Quiz Mode &gt; Off) before you change the question file.</source>
        <translation>C&apos;è un quiz in corso. Concludilo (Modalità quiz &gt; Disattivata) prima di cambiare il file di domande.</translation>
    </message>
    <message>
        <source>no folder of your own is known (HOME is not set)</source>
        <translation>non si conosce nessuna cartella personale (HOME non è impostata)</translation>
    </message>
    <message>
        <source>No weak-spot set was made: %1</source>
        <translation>Nessuna serie di punti deboli creata: %1</translation>
    </message>
</context>
<context>
    <name>ProgressQueries</name>
    <message>
        <source>this session</source>
        <extracomment>a period of the answers counted; a column header takes it with its first letter made a capital</extracomment>
        <translation>questa sessione</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation>oggi</translation>
    </message>
    <message>
        <source>the last 7 days</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation>gli ultimi 7 giorni</translation>
    </message>
    <message>
        <source>all time</source>
        <extracomment>a period of the answers counted</extracomment>
        <translation>da sempre</translation>
    </message>
</context>
<context>
    <name>ProgressRecorder</name>
    <message>
        <source>Your answers not yet stored cannot be kept in %1 either: %2</source>
        <translation>Le tue risposte non ancora salvate non si possono conservare nemmeno in %1: %2</translation>
    </message>
    <message>
        <source>The answers kept from an earlier run cannot be read (%1). %2</source>
        <translation>Impossibile leggere le risposte conservate da un&apos;esecuzione precedente (%1). %2</translation>
    </message>
    <message>
        <source>The file was left as it is, and answers of this run that cannot be stored are kept only until the program ends.</source>
        <translation>Il file è stato lasciato com&apos;era, e le risposte di questa esecuzione che non si possono salvare vengono conservate solo fino alla chiusura del programma.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <translation>Il file è stato conservato come %1.</translation>
    </message>
    <message>
        <source>Your answers cannot be stored in the progress record %1: %2. %3</source>
        <translation>Impossibile salvare le tue risposte nel registro dei progressi %1: %2. %3</translation>
    </message>
    <message>
        <source>They are kept until the program ends, and stored if it can be written again before then.</source>
        <translation>Vengono conservate fino alla chiusura del programma, e salvate se prima di allora si potrà di nuovo scrivere nel registro.</translation>
    </message>
    <message>
        <source>They are kept and stored when it can be written again.</source>
        <translation>Vengono conservate e saranno salvate quando si potrà di nuovo scrivere nel registro.</translation>
    </message>
</context>
<context>
    <name>ProgressSchema</name>
    <message>
        <source>it was written by a newer version of the program (version %1)</source>
        <translation>è stato scritto da una versione più recente del programma (versione %1)</translation>
    </message>
    <message>
        <source>the schema of version %1 is not known</source>
        <translation>lo schema della versione %1 non è noto</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>manca %1</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>the database gave no reason</source>
        <translation>il database non ha indicato alcun motivo</translation>
    </message>
    <message>
        <source>%1, and it could not be renamed aside</source>
        <translation>%1, e non è stato possibile metterlo da parte con un altro nome</translation>
    </message>
    <message>
        <source>The progress record %1 could not be read (%2). It was kept as %3 and a new record was started.</source>
        <translation>Impossibile leggere il registro dei progressi %1 (%2). È stato conservato come %3 ed è stato iniziato un nuovo registro.</translation>
    </message>
    <message>
        <source>%1 cannot be looked at (%2)</source>
        <translation>impossibile esaminare %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is damaged or not a database</source>
        <translation>è danneggiato o non è un database</translation>
    </message>
    <message>
        <source>no folder of your own is known (HOME is not set)</source>
        <translation>non si conosce nessuna cartella personale (HOME non è impostata)</translation>
    </message>
    <message>
        <source>the %1 driver of Qt SQL is not installed (Debian: libqt6sql6-sqlite)</source>
        <translation>il driver %1 di Qt SQL non è installato (Debian: libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>impossibile creare la sua cartella</translation>
    </message>
    <message>
        <source>it holds something the program did not make: %1</source>
        <translation>contiene qualcosa che il programma non ha creato: %1</translation>
    </message>
    <message>
        <source>it vanished as it was opened</source>
        <translation>è scomparso mentre veniva aperto</translation>
    </message>
    <message>
        <source>the program ended before they were stored</source>
        <translation>il programma è terminato prima di salvarle</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>My Progress</source>
        <translation>I miei progressi</translation>
    </message>
    <message>
        <source>&amp;Where I am</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>&amp;Dove sono</translation>
    </message>
    <message>
        <source>C&amp;hord by chord</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>&amp;Accordo per accordo</translation>
    </message>
    <message>
        <source>Con&amp;fusions</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>Con&amp;fusioni</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <extracomment>a page of the progress window</extracomment>
        <translation>A&amp;ndamento</translation>
    </message>
    <message>
        <source>&amp;Practise Weak Spots</source>
        <translation>Esercitati sui &amp;punti deboli</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Esporta CSV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Question file</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>File di domande</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>a column header: the level of a question file</extracomment>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Last score</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Ultimo punteggio</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>a column header: the best score of a question file</extracomment>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Last practised</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Ultimo esercizio</translation>
    </message>
    <message>
        <source>Questions checked</source>
        <extracomment>a column header of the question files practised</extracomment>
        <translation>Domande verificate</translation>
    </message>
    <message>
        <source>Question files practised</source>
        <translation>File di domande esercitati</translation>
    </message>
    <message>
        <source>Co&amp;ntinue</source>
        <translation>Con&amp;tinua</translation>
    </message>
    <message>
        <source>Chord played</source>
        <extracomment>a column header</extracomment>
        <translation>Accordo suonato</translation>
    </message>
    <message>
        <source>Accuracy chord by chord</source>
        <translation>Precisione accordo per accordo</translation>
    </message>
    <message>
        <source>&amp;Answers of:</source>
        <translation>&amp;Risposte di:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Livello:</translation>
    </message>
    <message>
        <source>The progress record %1 cannot be read: %2.</source>
        <translation>Impossibile leggere il registro dei progressi %1: %2.</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Tutti i livelli</translation>
    </message>
    <message>
        <source>Part of the progress record could not be read: %1</source>
        <translation>Impossibile leggere parte del registro dei progressi: %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Apri %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Wrong inversion, all time</source>
        <extracomment>a column header</extracomment>
        <translation>Rivolto sbagliato, da sempre</translation>
    </message>
    <message>
        <source>%1 over all time</source>
        <translation>%1 (da sempre)</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No confusions in %1.</source>
        <translation>Nessuna confusione (%1).</translation>
    </message>
    <message>
        <source>Largest confusions:
</source>
        <translation>Confusioni più frequenti:
</translation>
    </message>
    <message>
        <source>WeakSpots was written and opened. Why these questions, by the number in each title (counted over your last %1 answers to each chord, where the Confusions page counts every answer of its period; a chord answered right %2 times running counts no more):
</source>
        <translation>WeakSpots è stato scritto e aperto. Perché queste domande, secondo il numero in ogni titolo (contato sulle tue ultime %1 risposte a ogni accordo, mentre la pagina Confusioni conta tutte le risposte del suo periodo; un accordo indovinato %2 volte di fila non conta più):
</translation>
    </message>
    <message>
        <source>Weak spot %1 (%2 %3): %4</source>
        <extracomment>%2 is a key, &quot;G&quot;; %3 its mode as the program&apos;s chord symbol, Maj or min</extracomment>
        <translation>Punto debole %1 (%2 %3): %4</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1</source>
        <translation>è più grande di %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>è un collegamento simbolico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire il file «%1»: %2</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Impossibile caricare il flusso</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>A scores file name cannot be empty, &quot;.&quot; or &quot;..&quot;, nor contain &quot;/&quot;, &quot;\&quot; or control characters.</source>
        <translation>Il nome di un file di punteggi non può essere vuoto, «.» o «..», né contenere «/», «\» o caratteri di controllo.</translation>
    </message>
    <message>
        <source>A scores file name can be at most %1 bytes long in this folder, and this one has %2 (a letter beyond plain A to Z takes two to four).</source>
        <translation>In questa cartella il nome di un file di punteggi può essere lungo al massimo %1 byte, e questo ne ha %2 (una lettera diversa dalle semplici A-Z occupa da due a quattro byte).</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It would be larger than %2 MB, more than the program reads; the file is left as it was</source>
        <translation>Impossibile creare il file «%1». Supererebbe %2 MB, più di quanto il programma legge; il file resta com&apos;era</translation>
    </message>
</context>
<context>
    <name>ScorePrinter</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Al momento non è selezionata nessuna stampante predefinita</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>La stampante «%1» non è disponibile</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;</source>
        <translation>Impossibile stampare su «%1»</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the page has no printable area</source>
        <translation>Impossibile stampare su «%1»: la pagina non ha un&apos;area stampabile</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the print job could not be started</source>
        <translation>Impossibile stampare su «%1»: non è stato possibile avviare il lavoro di stampa</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: the print job could not be finished</source>
        <translation>Impossibile stampare su «%1»: non è stato possibile completare il lavoro di stampa</translation>
    </message>
    <message>
        <source>Cannot print on &quot;%1&quot;: page %2 could not be started</source>
        <translation>Impossibile stampare su «%1»: non è stato possibile iniziare la pagina %2</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>The picture of the score is too large to make.</source>
        <translation>L&apos;immagine della partitura è troppo grande per essere creata.</translation>
    </message>
    <message>
        <source>The PDF file of the score could not be made.</source>
        <translation>Impossibile creare il file PDF della partitura.</translation>
    </message>
</context>
<context>
    <name>ScoreSpeech</name>
    <message>
        <source>soprano</source>
        <translation>soprano</translation>
    </message>
    <message>
        <source>alto</source>
        <translation>contralto</translation>
    </message>
    <message>
        <source>tenor</source>
        <translation>tenore</translation>
    </message>
    <message>
        <source>bass</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>%1 six</source>
        <extracomment>a chord in first inversion, spoken: %1 is the chord, &quot;five&quot;</extracomment>
        <translation>%1, primo rivolto</translation>
    </message>
    <message>
        <source>%1 six four</source>
        <extracomment>a chord in second inversion, spoken: %1 is the chord</extracomment>
        <translation>%1, secondo rivolto</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a note of a bar, spoken: %1 the voice, &quot;soprano&quot;; %2 its pitch, &quot;C sharp 4&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>rest</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>inner voices hidden</source>
        <translation>voci interne nascoste</translation>
    </message>
    <message>
        <source>bar %1, %2: %3</source>
        <extracomment>a bar, spoken: its number, its chord and its notes</extracomment>
        <translation>battuta %1, %2: %3</translation>
    </message>
    <message>
        <source>%1, wrong</source>
        <extracomment>after a bar the student answered wrong, spoken</extracomment>
        <translation>%1, sbagliato</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Score</source>
        <extracomment>the picture of the music, as a screen reader names it</extracomment>
        <translation>Partitura</translation>
    </message>
    <message>
        <source>Bring Out the &amp;Bass</source>
        <translation>Evidenzia il &amp;basso</translation>
    </message>
    <message>
        <source>Bring Out the &amp;Soprano</source>
        <translation>Evidenzia il &amp;soprano</translation>
    </message>
    <message>
        <source>&amp;Hide the Inner Voices</source>
        <translation>&amp;Nascondi le voci interne</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>Sal&amp;va...</translation>
    </message>
    <message>
        <source>The Music: %1</source>
        <translation>Partitura: %1</translation>
    </message>
</context>
<context>
    <name>SecondCourseMenu</name>
    <message>
        <source>Second Course</source>
        <translation>Secondo corso</translation>
    </message>
</context>
<context>
    <name>ServiceFile</name>
    <message>
        <source>Line %1 of %2 is longer than %3 characters.</source>
        <translation>La riga %1 di %2 supera i %3 caratteri.</translation>
    </message>
    <message>
        <source>%1 names more than %2 services.</source>
        <translation>%1 definisce più di %2 servizi.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is not a setting libpq takes in a service: %3</source>
        <translation>La riga %1 di %2 non è un&apos;impostazione che libpq accetta in un servizio: %3</translation>
    </message>
    <message>
        <source>The service &quot;%1&quot; in %2 holds a password (%3=). A password never belongs in a service file: ask whoever set it up to remove that line. Vorelle asks for your password and can keep it in the desktop&apos;s keyring.</source>
        <translation>Il servizio «%1» in %2 contiene una password (%3=). Una password non va mai in un file dei servizi: chiedi a chi l&apos;ha configurato di togliere quella riga. Vorelle ti chiede la password e può conservarla nel portachiavi del desktop.</translation>
    </message>
    <message>
        <source>no sslmode</source>
        <translation>nessun sslmode</translation>
    </message>
    <message>
        <source>The service &quot;%1&quot; in %2 has %3. Vorelle connects to a class server only with sslmode=verify-full, which checks the server&apos;s certificate and name against the school&apos;s certificate authority: ask the school for a service entry with it.</source>
        <translation>Servizio «%1» in %2: %3. Vorelle si connette a un server della classe solo con sslmode=verify-full, che verifica il certificato e il nome del server con l&apos;autorità di certificazione della scuola: chiedi alla scuola una voce di servizio che lo contenga.</translation>
    </message>
</context>
<context>
    <name>SetWriter</name>
    <message>
        <source>a symbolic link</source>
        <extracomment>what is in the way of a file of a question set: &quot;... is in the way and is a folder&quot;</extracomment>
        <translation>un collegamento simbolico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>qualcosa che non è un file normale</translation>
    </message>
    <message>
        <source>%1 is in the way and is %2, not a file of a question set; remove it or choose another name</source>
        <translation>%1 è d&apos;intralcio ed è %2, non un file di una serie di domande; rimuovilo o scegli un altro nome</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary folder in %1: %2</source>
        <translation>impossibile creare una cartella temporanea in %1: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary folder in %1</source>
        <translation>impossibile creare una cartella temporanea in %1</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1 while replacing it</source>
        <translation>impossibile conservare una copia di %1 mentre lo si sostituisce</translation>
    </message>
    <message>
        <source>cannot prepare the set in %1: %2</source>
        <translation>impossibile preparare la serie in %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1</source>
        <translation>impossibile sostituire %1</translation>
    </message>
    <message>
        <source>cannot move %1 into %2</source>
        <translation>impossibile spostare %1 in %2</translation>
    </message>
</context>
<context>
    <name>SignIn</name>
    <message>
        <source>The class server %1 did not answer within %2 seconds. Try again later, or ask the school whether it is running.</source>
        <translation>Il server della classe %1 non ha risposto entro %2 secondi. Riprova più tardi, o chiedi alla scuola se è in funzione.</translation>
    </message>
    <message>
        <source>The login or the password is wrong.</source>
        <translation>Il nome utente o la password sono errati.</translation>
    </message>
    <message>
        <source>Cannot connect to the class server: %1</source>
        <translation>Impossibile connettersi al server della classe: %1</translation>
    </message>
    <message>
        <source>Type the login the school gave you.</source>
        <translation>Scrivi il nome utente che ti ha dato la scuola.</translation>
    </message>
    <message>
        <source>A login is at most 63 characters.</source>
        <translation>Un nome utente ha al massimo 63 caratteri.</translation>
    </message>
    <message>
        <source>A login has only letters, digits, &apos;_&apos;, &apos;-&apos; and &apos;.&apos;: check what you typed.</source>
        <translation>Un nome utente contiene solo lettere, cifre, «_», «-» e «.»: controlla ciò che hai scritto.</translation>
    </message>
    <message>
        <source>The new password must have at least %1 characters.</source>
        <translation>La nuova password deve avere almeno %1 caratteri.</translation>
    </message>
    <message>
        <source>The new password may have at most %1 characters.</source>
        <translation>La nuova password può avere al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>The two new passwords differ: type the same one twice.</source>
        <translation>Le due nuove password sono diverse: scrivi due volte la stessa.</translation>
    </message>
    <message>
        <source>The new password must differ from the one you were given.</source>
        <translation>La nuova password deve essere diversa da quella che ti è stata data.</translation>
    </message>
    <message>
        <source>Type your password.</source>
        <translation>Scrivi la tua password.</translation>
    </message>
    <message>
        <source>The connection to the class server is not encrypted.</source>
        <translation>La connessione al server della classe non è cifrata.</translation>
    </message>
    <message>
        <source>The class server refused the sign-in: %1</source>
        <translation>Il server della classe ha rifiutato l&apos;accesso: %1</translation>
    </message>
    <message>
        <source>The login %1 is not a student or a teacher on this class server.</source>
        <translation>Il nome utente %1 non è di uno studente né di un docente su questo server della classe.</translation>
    </message>
    <message>
        <source>Cannot make the new password&apos;s verifier: %1</source>
        <translation>Impossibile creare il verificatore della nuova password: %1</translation>
    </message>
    <message>
        <source>The class server did not take the new password: %1</source>
        <translation>Il server della classe non ha accettato la nuova password: %1</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Class server</source>
        <translation>Server della classe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&amp;Remember on this computer</source>
        <translation>&amp;Ricorda su questo computer</translation>
    </message>
    <message>
        <source>Remember on this computer</source>
        <translation>Ricorda su questo computer</translation>
    </message>
    <message>
        <source>Keeps the password in the desktop&apos;s keyring. Leave it unticked on a shared computer.</source>
        <translation>Conserva la password nel portachiavi del desktop. Lascia la casella vuota su un computer condiviso.</translation>
    </message>
    <message>
        <source>This is the password the school gave you. Choose a new one of at least %1 characters; the school never sees it.</source>
        <translation>Questa è la password che ti ha dato la scuola. Scegline una nuova di almeno %1 caratteri; la scuola non la vede mai.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Conferma della nuova password</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Nuova password:</translation>
    </message>
    <message>
        <source>&amp;Again:</source>
        <translation>&amp;Conferma:</translation>
    </message>
    <message>
        <source>Sign-in status</source>
        <translation>Stato dell&apos;accesso</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Accedi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Class &amp;server:</source>
        <translation>&amp;Server della classe:</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>Nome &amp;utente:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>No class server is set up on this computer. The school gives you a service file: save it as %1 and open this window again.</source>
        <translation>Su questo computer non è configurato nessun server della classe. La scuola ti dà un file dei servizi: salvalo come %1 e apri di nuovo questa finestra.</translation>
    </message>
    <message>
        <source>Type your password.</source>
        <translation>Scrivi la tua password.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Cancelled: not signed in.</source>
        <translation>Annullato: accesso non effettuato.</translation>
    </message>
    <message>
        <source>Choose your own password to finish signing in.</source>
        <translation>Scegli una tua password per completare l&apos;accesso.</translation>
    </message>
    <message>
        <source>Signed in as a teacher.</source>
        <translation>Accesso effettuato come docente.</translation>
    </message>
    <message>
        <source>Signed in as a student.</source>
        <translation>Accesso effettuato come studente.</translation>
    </message>
</context>
<context>
    <name>SpelledPitch</name>
    <message>
        <source>%1 double flat %2</source>
        <extracomment>a pitch, spoken: %1 its letter, %2 its octave</extracomment>
        <translation>%1 doppio bemolle %2</translation>
    </message>
    <message>
        <source>%1 flat %2</source>
        <translation>%1 bemolle %2</translation>
    </message>
    <message>
        <source>%1 sharp %2</source>
        <translation>%1 diesis %2</translation>
    </message>
    <message>
        <source>%1 double sharp %2</source>
        <translation>%1 doppio diesis %2</translation>
    </message>
</context>
<context>
    <name>SpokenChords</name>
    <message>
        <source>blank</source>
        <translation>in bianco</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 per cento</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Domanda %1</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Domanda %1: %2</translation>
    </message>
    <message>
        <source>bar %1, %2</source>
        <translation>battuta %1, %2</translation>
    </message>
</context>
<context>
    <name>SqlSteps</name>
    <message>
        <source>the database driver gives no SQLite handle</source>
        <translation>il driver del database non fornisce un handle SQLite</translation>
    </message>
    <message>
        <source>SQLite&apos;s defensive mode cannot be set</source>
        <translation>impossibile attivare la modalità difensiva di SQLite</translation>
    </message>
    <message>
        <source>SQLite&apos;s untrusted schema cannot be set</source>
        <translation>impossibile impostare lo schema di SQLite come non attendibile</translation>
    </message>
</context>
<context>
    <name>StudentRecord</name>
    <message>
        <source>Accuracy chord by chord</source>
        <translation>Precisione accordo per accordo</translation>
    </message>
    <message>
        <source>C&amp;hord by chord</source>
        <translation>&amp;Accordo per accordo</translation>
    </message>
    <message>
        <source>Con&amp;fusions</source>
        <translation>Con&amp;fusioni</translation>
    </message>
    <message>
        <source>&amp;Over time</source>
        <translation>A&amp;ndamento</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>%1: record</source>
        <translation>%1: scheda</translation>
    </message>
    <message>
        <source>No confusions yet.</source>
        <translation>Ancora nessuna confusione.</translation>
    </message>
    <message>
        <source>Largest confusions:</source>
        <translation>Confusioni più frequenti:</translation>
    </message>
    <message>
        <source>The record could not be read: %1</source>
        <translation>Impossibile leggere la scheda: %1</translation>
    </message>
</context>
<context>
    <name>StudentsModel</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nessun dato</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Studente</translation>
    </message>
    <message>
        <source>Checks this week</source>
        <translation>Verifiche della settimana</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Assignments done</source>
        <translation>Compiti svolti</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Ultimo accesso</translation>
    </message>
</context>
<context>
    <name>SyncStatus</name>
    <message>
        <source>the class server refused: %1</source>
        <translation>rifiuto del server della classe: %1</translation>
    </message>
    <message>
        <source>sent to the class %1</source>
        <translation>ultimo invio alla classe: %1</translation>
    </message>
    <message>
        <source>class server not reached (%1)</source>
        <translation>server della classe non raggiungibile (%1)</translation>
    </message>
    <message>
        <source>no results to send to the class</source>
        <translation>nessun risultato da inviare alla classe</translation>
    </message>
    <message>
        <source>1 result waiting (offline)</source>
        <translation>1 risultato in attesa (offline)</translation>
    </message>
    <message>
        <source>%1 results waiting (offline)</source>
        <translation>%1 risultati in attesa (offline)</translation>
    </message>
    <message>
        <source>1 result waiting; the class server refused: %1</source>
        <translation>1 risultato in attesa; rifiuto del server della classe: %1</translation>
    </message>
    <message>
        <source>%1 results waiting; the class server refused: %2</source>
        <translation>%1 risultati in attesa; rifiuto del server della classe: %2</translation>
    </message>
    <message>
        <source>the progress record cannot be read for the class: %1</source>
        <translation>impossibile leggere il registro dei progressi per la classe: %1</translation>
    </message>
    <message>
        <source>a result was refused: %1</source>
        <translation>un risultato è stato rifiutato: %1</translation>
    </message>
    <message>
        <source>1 result waiting</source>
        <translation>1 risultato in attesa</translation>
    </message>
    <message>
        <source>%1 results waiting</source>
        <translation>%1 risultati in attesa</translation>
    </message>
    <message>
        <source>1 older than 7 days</source>
        <translation>1 di oltre 7 giorni fa</translation>
    </message>
    <message>
        <source>%1 older than 7 days</source>
        <translation>%1 di oltre 7 giorni fa</translation>
    </message>
</context>
<context>
    <name>Synthesizer</name>
    <message>
        <source>No General MIDI SoundFont is installed (looked for %1); install the package fluid-soundfont-gm</source>
        <translation>Nessun SoundFont General MIDI installato (cercato %1); installa il pacchetto fluid-soundfont-gm</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Cannot create the synthesizer&apos;s settings</source>
        <translation>Impossibile creare le impostazioni del sintetizzatore</translation>
    </message>
    <message>
        <source>Cannot create the FluidSynth synthesizer</source>
        <translation>Impossibile creare il sintetizzatore FluidSynth</translation>
    </message>
    <message>
        <source>Cannot load the SoundFont &quot;%1&quot;</source>
        <translation>Impossibile caricare il SoundFont «%1»</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>Play</source>
        <extracomment>the player&apos;s buttons, as tooltips and spoken names; Prev goes back to the progression&apos;s start</extracomment>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>All&apos;inizio</translation>
    </message>
</context>
<context>
    <name>TScoreRecord</name>
    <message>
        <source>Scores</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>%1 from the file &quot;%2&quot;</source>
        <extracomment>an error, then the score file it is about</extracomment>
        <translation>%1 (file «%2»)</translation>
    </message>
</context>
<context>
    <name>TeacherWindow</name>
    <message>
        <source>Vorelle: My Classes</source>
        <translation>Vorelle: Le mie classi</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Classe:</translation>
    </message>
    <message>
        <source>E&amp;xport Class Results...</source>
        <translation>Esporta i &amp;risultati della classe...</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>&amp;Studenti</translation>
    </message>
    <message>
        <source>Class con&amp;fusions</source>
        <translation>Con&amp;fusioni della classe</translation>
    </message>
    <message>
        <source>&amp;Assignments</source>
        <translation>Com&amp;piti</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Cannot connect to the class server: %1</source>
        <translation>Impossibile connettersi al server della classe: %1</translation>
    </message>
    <message>
        <source>This login has no teacher&apos;s rights on the class server.</source>
        <translation>Questo account non ha i permessi di docente sul server della classe.</translation>
    </message>
    <message>
        <source>This login teaches no class on the class server.</source>
        <translation>Questo account non è docente di nessuna classe sul server della classe.</translation>
    </message>
    <message>
        <source>Students of the class</source>
        <translation>Studenti della classe</translation>
    </message>
    <message>
        <source>Press Enter on a student to open their record.</source>
        <translation>Premi Invio su uno studente per aprirne la scheda.</translation>
    </message>
    <message>
        <source>&amp;Open Record</source>
        <translation>&amp;Apri scheda</translation>
    </message>
    <message>
        <source>The class&apos;s confusions</source>
        <translation>Confusioni della classe</translation>
    </message>
    <message>
        <source>Assignments of the class</source>
        <translation>Compiti della classe</translation>
    </message>
    <message>
        <source>Grades of the assignment</source>
        <translation>Voti del compito</translation>
    </message>
    <message>
        <source>&amp;New Assignment...</source>
        <translation>&amp;Nuovo compito...</translation>
    </message>
    <message>
        <source>Export &amp;Grades...</source>
        <translation>Esporta i &amp;voti...</translation>
    </message>
    <message>
        <source>Who did the assignment chosen above:</source>
        <translation>Chi ha svolto il compito scelto sopra:</translation>
    </message>
    <message>
        <source>Read from the class server at %1.</source>
        <translation>Letto dal server della classe alle %1.</translation>
    </message>
    <message>
        <source>Live updates stopped (%1); the view is read again every minute.</source>
        <translation>Aggiornamenti in tempo reale interrotti (%1); la vista viene riletta ogni minuto.</translation>
    </message>
    <message>
        <source>No confusions in this class yet.</source>
        <translation>Ancora nessuna confusione in questa classe.</translation>
    </message>
    <message>
        <source>The class&apos;s largest confusions:</source>
        <translation>Confusioni più frequenti della classe:</translation>
    </message>
    <message>
        <source>The assignment was not given: %1</source>
        <translation>Il compito non è stato assegnato: %1</translation>
    </message>
    <message>
        <source>Choose an assignment first.</source>
        <translation>Scegli prima un compito.</translation>
    </message>
    <message>
        <source>Export Grades</source>
        <translation>Esporta i voti</translation>
    </message>
    <message>
        <source>Export Class Results</source>
        <translation>Esporta i risultati della classe</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Written to %1.</source>
        <translation>Salvato in %1.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Non salvato: %1</translation>
    </message>
    <message>
        <source>%1, students: %2</source>
        <translation>%1, studenti: %2</translation>
    </message>
</context>
<context>
    <name>TfrmFilePlayer</name>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Soluzione</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>the position in the music being played</extracomment>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <source>key %1</source>
        <extracomment>the keyboard key that enters the chord</extracomment>
        <translation>tasto %1</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <translation>Maiusc+%1</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Domanda succ.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag giù</translation>
    </message>
    <message>
        <source>Previous Question</source>
        <translation>Domanda precedente</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag su</translation>
    </message>
    <message>
        <source>Erase All Chords</source>
        <translation>Cancella accordi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Next Question File</source>
        <translation>File successivo</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Destra</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a button&apos;s caption and, in brackets, the keyboard key that presses it</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>the keyboard key or keys that enter the chord</extracomment>
        <translation>Tasto %1</translation>
    </message>
    <message>
        <source>Key Shift+%1</source>
        <translation>Tasti Maiusc+%1</translation>
    </message>
    <message>
        <source>Play (P)</source>
        <translation>Riproduci (P)</translation>
    </message>
    <message>
        <source>Major + Borrowed %1</source>
        <extracomment>%1: the chords borrowed from the minor key, such as &quot;i, iv&quot;</extracomment>
        <translation>Maggiore + prestito %1</translation>
    </message>
    <message>
        <source>Zav Chord Function &amp; Names Identification</source>
        <translation>Zav: identificazione di funzioni &amp; nomi degli accordi</translation>
    </message>
    <message>
        <source>Functions:</source>
        <translation>Gradi:</translation>
    </message>
    <message>
        <source>Previous  Question</source>
        <translation>Domanda prec.</translation>
    </message>
    <message>
        <source>Maj. Key:</source>
        <extracomment>the major key of the question, not a key of the keyboard</extracomment>
        <translation>Maggiore:</translation>
    </message>
    <message>
        <source>Min. Key:</source>
        <extracomment>the minor key of the question, not a key of the keyboard</extracomment>
        <translation>Minore:</translation>
    </message>
    <message>
        <source>Reset Scoring</source>
        <translation>Azzera punteggio</translation>
    </message>
    <message>
        <source>File Num.</source>
        <translation>N. file</translation>
    </message>
    <message>
        <source>Question Num.</source>
        <translation>N. dom.</translation>
    </message>
    <message>
        <source>Av. Hearings</source>
        <translation>Media ascolti</translation>
    </message>
    <message>
        <source>Ques. Hearings</source>
        <translation>Ascolti dom.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Quiz Mode</source>
        <translation>Modalità quiz</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>quiz mode switched off</extracomment>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Prepare Quiz</source>
        <translation>Prepara quiz</translation>
    </message>
    <message>
        <source>Quiz in Progress</source>
        <translation>Quiz in corso</translation>
    </message>
    <message>
        <source>Review Scores</source>
        <translation>Rivedi punteggi</translation>
    </message>
    <message>
        <source>Print Scores</source>
        <translation>Stampa punteggi</translation>
    </message>
    <message>
        <source>My Progress</source>
        <translation>I miei progressi</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Function/Chord/Quality</source>
        <translation>Grado/Sigla/Qualità</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Chord Symbols</source>
        <translation>Sigle degli accordi</translation>
    </message>
    <message>
        <source>Qualities</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Mixed Diatonic Chords</source>
        <translation>Accordi diatonici misti</translation>
    </message>
    <message>
        <source>Borrowed %1</source>
        <extracomment>%1: the chords borrowed from the minor key</extracomment>
        <translation>Accordi di prestito %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Program Help</source>
        <translation>Guida del programma</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Vorelle %1
Ear training for harmony: chord functions, chord symbols and chord qualities.

This program is provided &quot;as is&quot;, without warranty of any kind, express or implied.</source>
        <translation>Vorelle %1
Allenamento dell&apos;orecchio per l&apos;armonia: funzioni, sigle e qualità degli accordi.

Questo programma è fornito «così com&apos;è», senza garanzie di alcun tipo, esplicite o implicite.</translation>
    </message>
    <message>
        <source>Unknown level item %1</source>
        <translation>Voce di livello sconosciuta: %1</translation>
    </message>
    <message>
        <source>Congratulations! That is the last question file of the second course.</source>
        <translation>Complimenti! Questo è l&apos;ultimo file di domande del secondo corso.</translation>
    </message>
    <message>
        <source>No question file is open, so there is no next question file. Choose a level from the Levels menu, or open a set with File &gt; Open.</source>
        <translation>Nessun file di domande è aperto, quindi non c&apos;è un file di domande successivo. Scegli un livello dal menu Livelli, o apri una serie con File &gt; Apri.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a question file of the course, so there is no next question file to open. Choose a level from the Levels menu, or open another set with File &gt; Open.</source>
        <translation>«%1» non è un file di domande del corso, quindi non c&apos;è un file di domande successivo da aprire. Scegli un livello dal menu Livelli, o apri un&apos;altra serie con File &gt; Apri.</translation>
    </message>
    <message>
        <source>Congratulations! That is the last question file.</source>
        <translation>Complimenti! Questo è l&apos;ultimo file di domande.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>The question file names the MIDI file &quot;%1&quot;, which is refused: %2; a question file names only files in its own folder</source>
        <translation>Il file di domande indica il file MIDI «%1», che viene rifiutato: %2; un file di domande indica solo file della propria cartella</translation>
    </message>
    <message>
        <source>ZAV files (*.zav)</source>
        <translation>File ZAV (*.zav)</translation>
    </message>
    <message>
        <source>My question sets</source>
        <translation>Le mie serie di domande</translation>
    </message>
    <message>
        <source>Vorelle course</source>
        <translation>Corso di Vorelle</translation>
    </message>
    <message>
        <source>No file was selected</source>
        <translation>Nessun file selezionato</translation>
    </message>
    <message>
        <source>Last question. Your score &gt; 90%. Click &quot;Yes&quot; and go on to next question file; OR click &quot;Retry&quot; and shuffle and repeat these questions?.</source>
        <extracomment>&quot;Yes&quot; and &quot;Retry&quot; are the box&apos;s buttons</extracomment>
        <translation>Ultima domanda. Il tuo punteggio è &gt; 90%. Fai clic su «Sì» per passare al file di domande successivo, OPPURE su «Riprova» per mescolare e ripetere queste domande.</translation>
    </message>
    <message>
        <source>Last Question. Your score &lt; 90%. Click &quot;Retry&quot; and Shuffle and Repeat for better score. If &quot;No&quot;, next question File opens automatically.</source>
        <extracomment>&quot;Retry&quot; and &quot;No&quot; are the box&apos;s buttons</extracomment>
        <translation>Ultima domanda. Il tuo punteggio è &lt; 90%. Fai clic su «Riprova» per mescolare e ripetere le domande e migliorare il punteggio. Se scegli «No», si apre automaticamente il file di domande successivo.</translation>
    </message>
    <message>
        <source>There are no previous questions.</source>
        <translation>Non ci sono domande precedenti.</translation>
    </message>
    <message>
        <source>Scores File Name</source>
        <translation>Nome del file di punteggi</translation>
    </message>
    <message>
        <source>Please name your scores file.</source>
        <translation>Dai un nome al tuo file di punteggi.</translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation>Numero di domande</translation>
    </message>
    <message>
        <source>How many test questions?</source>
        <translation>Quante domande per il quiz?</translation>
    </message>
    <message>
        <source>Please Begin again and type a valid number</source>
        <translation>Ricomincia e scrivi un numero valido</translation>
    </message>
    <message>
        <source>20 is maximum number of test questions in one file. Therefore there will be 20 test questions.</source>
        <translation>20 è il numero massimo di domande di quiz in un file. Quindi ci saranno 20 domande.</translation>
    </message>
    <message>
        <source>Click YES if this is a NEW TEST and you wish to erase ALL previous scores. Click NO if you need previous scores</source>
        <extracomment>YES and NO are the box&apos;s buttons</extracomment>
        <translation>Fai clic su SÌ se questo è un NUOVO QUIZ e vuoi cancellare TUTTI i punteggi precedenti. Fai clic su NO se ti servono i punteggi precedenti</translation>
    </message>
    <message>
        <source>Select Functions, Chords, or Qualities; Select Level or File Number; click Green Triangle to begin.</source>
        <translation>Scegli Gradi, Sigle degli accordi o Qualità; scegli il livello o il numero del file; fai clic sul triangolo verde per iniziare.</translation>
    </message>
    <message>
        <source>END OF QUIZ. Do you wish to review score?</source>
        <translation>FINE DEL QUIZ. Vuoi rivedere il punteggio?</translation>
    </message>
    <message>
        <source>What is the name of your scores file?</source>
        <translation>Come si chiama il tuo file di punteggi?</translation>
    </message>
    <message>
        <source>I cannot find that file.</source>
        <translation>Non trovo quel file.</translation>
    </message>
    <message>
        <source>Ready to print scores?</source>
        <translation>Pronto a stampare i punteggi?</translation>
    </message>
    <message>
        <source>%1 has no dominant of its own</source>
        <translation>%1 non ha una dominante propria</translation>
    </message>
    <message>
        <source>That was the last chord.</source>
        <translation>Era l&apos;ultimo accordo.</translation>
    </message>
    <message>
        <source>no chord to figure</source>
        <translation>nessun accordo da cifrare</translation>
    </message>
    <message>
        <source>%1 takes no %2</source>
        <translation>%1 non ammette %2</translation>
    </message>
    <message>
        <source>%1 of</source>
        <translation>%1 di</translation>
    </message>
    <message>
        <source>only five or five seven is applied</source>
        <translation>solo il quinto grado, con o senza settima, può essere dominante secondaria</translation>
    </message>
    <message>
        <source>Hide Answer</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>in bianco</translation>
    </message>
    <message>
        <source>Assignments...</source>
        <translation>Compiti...</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Class...</source>
        <translation>Classe...</translation>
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
        <translation>non è un elenco di risposte (%1)</translation>
    </message>
    <message>
        <source>it is of a version this program does not read</source>
        <translation>è di una versione che questo programma non legge</translation>
    </message>
    <message>
        <source>answer %1 of it cannot be read</source>
        <translation>la sua risposta %1 non si può leggere</translation>
    </message>
</context>
<context>
    <name>WeakSpotSet</name>
    <message>
        <source>the question set %1 in %2 was not written by Practise Weak Spots, so it is left as it is. Rename or move its files (%1.zav, %1_01.mid, ...) to practise your weak spots here.</source>
        <translation>la serie di domande %1 in %2 non è stata scritta da «Esercitati sui punti deboli», quindi resta com&apos;è. Rinomina o sposta i suoi file (%1.zav, %1_01.mid, ...) per esercitarti qui sui punti deboli.</translation>
    </message>
    <message>
        <source>no question to practise yet</source>
        <translation>ancora nessuna domanda su cui esercitarsi</translation>
    </message>
</context>
</TS>
