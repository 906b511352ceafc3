<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Access</name>
    <message>
        <source>Shapes</source>
        <translation>Griffbilder</translation>
    </message>
    <message>
        <source>Fretboard view</source>
        <translation>Griffbrettansicht</translation>
    </message>
    <message>
        <source>Nothing calculated yet</source>
        <translation>Noch nichts berechnet</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Calculate Voicing</source>
        <translation>Voicings be&amp;rechnen</translation>
    </message>
    <message>
        <source>STRICT</source>
        <translation>STRICT</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>MIDI play</source>
        <translation>MIDI-Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;Display Font ...</source>
        <translation>An&amp;zeigeschrift ...</translation>
    </message>
    <message>
        <source>&amp;About Fretwise ...</source>
        <translation>&amp;Über Fretwise ...</translation>
    </message>
    <message>
        <source>&amp;MIDI Setup ...</source>
        <translation>&amp;MIDI-Einstellungen ...</translation>
    </message>
    <message>
        <source>MIDI arpeggio</source>
        <translation>MIDI-Arpeggio</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>&amp;Allgemeine Optionen</translation>
    </message>
    <message>
        <source>&amp;Interval colors ...</source>
        <translation>&amp;Intervallfarben ...</translation>
    </message>
    <message>
        <source>&amp;Fret color</source>
        <translation>&amp;Bundfarbe</translation>
    </message>
    <message>
        <source>&amp;String color</source>
        <translation>&amp;Saitenfarbe</translation>
    </message>
    <message>
        <source>Chord &amp;finder ...</source>
        <translation>&amp;Akkordfinder ...</translation>
    </message>
    <message>
        <source>&amp;Edit INI file ...</source>
        <translation>INI-Datei &amp;bearbeiten ...</translation>
    </message>
    <message>
        <source>&amp;Rescan INI file</source>
        <translation>INI-Datei &amp;neu einlesen</translation>
    </message>
    <message>
        <source>S&amp;hapes</source>
        <translation>&amp;Griffbilder</translation>
    </message>
    <message>
        <source>Finger &amp;numbers in shapes</source>
        <translation>&amp;Fingersätze in den Griffbildern</translation>
    </message>
    <message>
        <source>&amp;Left-handed</source>
        <translation>&amp;Linkshänder</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Eine</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Printer Set&amp;up</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>Expor&amp;t ...</source>
        <translation>E&amp;xportieren ...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;Settings file</source>
        <translation>&amp;Einstellungsdatei</translation>
    </message>
    <message>
        <source>Calculate Voicings</source>
        <translation>Voicings berechnen</translation>
    </message>
    <message>
        <source>STRICT Mode on/off</source>
        <translation>STRICT-Modus ein/aus</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Set MidiPlay on/off</source>
        <translation>MIDI-Wiedergabe ein/aus</translation>
    </message>
    <message>
        <source>Nice to know</source>
        <translation>Wissenswertes</translation>
    </message>
    <message>
        <source>Set MIDI Arpeggio on/off</source>
        <translation>MIDI-Arpeggio ein/aus</translation>
    </message>
    <message>
        <source>Print voicings</source>
        <translation>Voicings drucken</translation>
    </message>
    <message>
        <source>Preview the printed voicings</source>
        <translation>Vorschau der gedruckten Voicings</translation>
    </message>
    <message>
        <source>Setup printer</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>Export the printed pages to PDF, SVG or PNG</source>
        <translation>Die Druckseiten als PDF, SVG oder PNG exportieren</translation>
    </message>
    <message>
        <source>Copy the view as an image</source>
        <translation>Die Ansicht als Bild kopieren</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Actual si&amp;ze</source>
        <translation>&amp;Originalgröße</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>could not be started</source>
        <translation>konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>failed with exit status %1</source>
        <translation>endete mit dem Fehlerstatus %1</translation>
    </message>
    <message>
        <source>stopped abnormally</source>
        <translation>brach unerwartet ab</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>folder not found: %1</source>
        <translation>Ordner nicht gefunden: %1</translation>
    </message>
    <message>
        <source>folder not writable: %1</source>
        <translation>Ordner nicht beschreibbar: %1</translation>
    </message>
    <message>
        <source>file is write-protected: %1</source>
        <translation>Datei ist schreibgeschützt: %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Exported 1 page to %1.</source>
        <translation>1 Seite nach %1 exportiert.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pages to %1.</source>
        <translation>
            <numerusform>%n Seite nach %1 exportiert.</numerusform>
            <numerusform>%n Seiten nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pages to %1 ... %2.</source>
        <translation>
            <numerusform>%n Seite nach %1 ... %2 exportiert.</numerusform>
            <numerusform>%n Seiten nach %1 ... %2 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source> Removed %1 ... %2, left by an earlier export.</source>
        <translation> %1 ... %2 aus einem früheren Export entfernt.</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .pdf, .svg or .png</source>
        <translation>Export nach %1 nicht möglich: Der Name muss auf .pdf, .svg oder .png enden</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>Chord Finder</source>
        <translation>Akkordfinder</translation>
    </message>
    <message>
        <source>Before changing the root position
please clear (can&apos;t change root
position on the fly ...)!</source>
        <translation>Vor dem Versetzen des Grundtons
bitte löschen (der Grundton lässt
sich nicht im Lauf versetzen ...)!</translation>
    </message>
    <message>
        <source>Can&apos;t clear root string</source>
        <translation>Die Grundton-Saite kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Select root/key position, right button for menu ...</source>
        <translation>Grundton wählen, rechte Maustaste für das Menü ...</translation>
    </message>
    <message>
        <source>Select next note, right button for menu ...</source>
        <translation>Nächsten Ton wählen, rechte Maustaste für das Menü ...</translation>
    </message>
    <message>
        <source>Play chord</source>
        <translation>Akkord spielen</translation>
    </message>
    <message>
        <source>Clear string</source>
        <translation>Saite löschen</translation>
    </message>
    <message>
        <source>Clear voicing</source>
        <translation>Griff löschen</translation>
    </message>
    <message>
        <source>Intervals: %1</source>
        <translation>Intervalle: %1</translation>
    </message>
    <message>
        <source>%1 (no %2)</source>
        <translation>%1 (ohne %2)</translation>
    </message>
    <message>
        <source>Also: %1</source>
        <translation>Auch: %1</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Arrows, Home, End</source>
        <translation>Pfeiltasten, Pos1, Ende</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Bild auf, Bild ab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Arrows, Space</source>
        <translation>Pfeiltasten, Leertaste</translation>
    </message>
    <message>
        <source>Delete, Menu, Shift+F10</source>
        <translation>Entf, Menü, Umschalt+F10</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>C&amp;olors</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>in a toolbar box: take the entry typed and calculate</source>
        <translation>in einem Feld der Werkzeugleiste: die Eingabe übernehmen und berechnen</translation>
    </message>
    <message>
        <source>the next toolbar box</source>
        <translation>das nächste Feld der Werkzeugleiste</translation>
    </message>
    <message>
        <source>in the chord finder: close it</source>
        <translation>im Akkordfinder: ihn schließen</translation>
    </message>
    <message>
        <source>in the shapes panel: the diagram to the side, above, below, first or last</source>
        <translation>in den Griffbildern: das Griffbild daneben, darüber, darunter, das erste oder das letzte</translation>
    </message>
    <message>
        <source>in the shapes panel: play the marked diagram</source>
        <translation>in den Griffbildern: das markierte Griffbild spielen</translation>
    </message>
    <message>
        <source>in the fretboard view: the chord tone along the string, or on the string above or below</source>
        <translation>in der Griffbrettansicht: der Akkordton auf der Saite entlang oder auf der Saite darüber oder darunter</translation>
    </message>
    <message>
        <source>in the fretboard view: the previous or next block</source>
        <translation>in der Griffbrettansicht: der vorige oder nächste Block</translation>
    </message>
    <message>
        <source>in the fretboard view: sound the tone under the cursor</source>
        <translation>in der Griffbrettansicht: den Ton unter dem Cursor anspielen</translation>
    </message>
    <message>
        <source>in the chord finder: move over strings and frets, pick there</source>
        <translation>im Akkordfinder: über Saiten und Bünde gehen, dort einen Ton wählen</translation>
    </message>
    <message>
        <source>in the chord finder: clear the string; open its menu</source>
        <translation>im Akkordfinder: die Saite löschen; ihr Menü öffnen</translation>
    </message>
</context>
<context>
    <name>Midi</name>
    <message>
        <source>built-in synth</source>
        <translation>eingebauter Synthesizer</translation>
    </message>
    <message>
        <source>MidiDevice is none</source>
        <translation>MidiDevice ist none</translation>
    </message>
    <message>
        <source>the built-in synth did not start with %1</source>
        <translation>der eingebaute Synthesizer startete nicht mit %1</translation>
    </message>
    <message>
        <source>no soundfont found for the built-in synth</source>
        <translation>keine SoundFont für den eingebauten Synthesizer gefunden</translation>
    </message>
    <message>
        <source>no ALSA or JACK port matches &quot;%1&quot;</source>
        <translation>kein ALSA- oder JACK-Port passt zu „%1“</translation>
    </message>
    <message>
        <source>no ALSA or JACK port, and the built-in synth did not start</source>
        <translation>kein ALSA- oder JACK-Port, und der eingebaute Synthesizer startete nicht</translation>
    </message>
    <message>
        <source>no ALSA or JACK port and no soundfont found</source>
        <translation>kein ALSA- oder JACK-Port und keine SoundFont gefunden</translation>
    </message>
    <message>
        <source>%1; the log %2 cannot be written</source>
        <translation>%1; das Protokoll %2 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>MIDI: %1</source>
        <translation>MIDI: %1</translation>
    </message>
    <message>
        <source>MIDI: no output (%1)</source>
        <translation>MIDI: keine Ausgabe (%1)</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>Port %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Font Error</source>
        <translation>Schriftfehler</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>FretSpacing too small, adjusted</source>
        <translation>FretSpacing (Bundabstand) zu klein, angepasst</translation>
    </message>
    <message>
        <source>StringSpacing too small, adjusted</source>
        <translation>StringSpacing (Saitenabstand) zu klein, angepasst</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>{name} out of {low}..{high}, set to {replacement}</source>
        <translation>{name} außerhalb von {low}..{high}, auf {replacement} gesetzt</translation>
    </message>
    <message>
        <source>Unknown {name} &quot;{text}&quot;, {default} used</source>
        <translation>Unbekannter Wert „{text}“ für {name}, {default} verwendet</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>The document could not be printed.</source>
        <translation>Das Dokument konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;SVG, one file per page (*.svg);;PNG, one file per page (*.png)</source>
        <translation>PDF (*.pdf);;SVG, eine Datei je Seite (*.svg);;PNG, eine Datei je Seite (*.png)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Nothing to export yet: calculate a view first.</source>
        <translation>Noch nichts zu exportieren: erst eine Ansicht berechnen.</translation>
    </message>
    <message>
        <source>The view could not be exported: %1.</source>
        <translation>Die Ansicht konnte nicht exportiert werden: %1.</translation>
    </message>
</context>
<context>
    <name>Rescan</name>
    <message>
        <source>chord %1 is no longer in the file; %2 selected</source>
        <translation>Akkord %1 steht nicht mehr in der Datei; %2 gewählt</translation>
    </message>
    <message>
        <source>tuning %1 is no longer in the file; %2 selected</source>
        <translation>Stimmung %1 steht nicht mehr in der Datei; %2 gewählt</translation>
    </message>
    <message>
        <source>Rescan: %1</source>
        <translation>Neu eingelesen: %1</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>is %1 text, which Fretwise cannot edit (save it as UTF-8)</source>
        <translation>ist %1-Text, den Fretwise nicht bearbeiten kann (als UTF-8 speichern)</translation>
    </message>
    <message>
        <source>holds NUL bytes, so it is not text Fretwise can edit (UTF-16 without a mark, or not text at all)</source>
        <translation>enthält NUL-Bytes und ist damit kein Text, den Fretwise bearbeiten kann (UTF-16 ohne Kennung oder gar kein Text)</translation>
    </message>
    <message>
        <source>cannot be looked at: %1</source>
        <translation>kann nicht untersucht werden: %1</translation>
    </message>
    <message>
        <source>is a link that points nowhere (%1)</source>
        <translation>ist ein Verweis, der ins Leere zeigt (%1)</translation>
    </message>
    <message>
        <source>is a folder, not a settings file</source>
        <translation>ist ein Ordner, keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>is not a regular file (a pipe or a device), so it is not read</source>
        <translation>ist keine gewöhnliche Datei (eine Pipe oder ein Gerät) und wird daher nicht gelesen</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it belongs to another user (%2)</source>
        <translation>sie gehört einem anderen Benutzer (%2)</translation>
    </message>
    <message>
        <source>it lies in a folder others may write (%2)</source>
        <translation>sie liegt in einem Ordner, in den andere schreiben dürfen (%2)</translation>
    </message>
    <message>
        <source>the link belongs to another user (%2)</source>
        <translation>der Link gehört einem anderen Benutzer (%2)</translation>
    </message>
    <message>
        <source>the link lies in a folder others may write (%2)</source>
        <translation>der Link liegt in einem Ordner, in den andere schreiben dürfen (%2)</translation>
    </message>
    <message>
        <source>the file it links to, %1, belongs to another user (%2)</source>
        <translation>die verlinkte Datei %1 gehört einem anderen Benutzer (%2)</translation>
    </message>
    <message>
        <source>the file it links to, %1, lies in a folder others may write (%2)</source>
        <translation>die verlinkte Datei %1 liegt in einem Ordner, in den andere schreiben dürfen (%2)</translation>
    </message>
    <message>
        <source>its link may not be followed in a shared folder</source>
        <translation>ihr Link darf in einem gemeinsamen Ordner nicht verfolgt werden</translation>
    </message>
    <message>
        <source>its link cannot be read</source>
        <translation>ihr Link kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its links run in a loop</source>
        <translation>ihre Links bilden eine Schleife</translation>
    </message>
    <message>
        <source>%1 is not used: %2</source>
        <translation>%1 wird nicht verwendet: %2</translation>
    </message>
    <message>
        <source>%1 is not used: %2; using %3 instead</source>
        <translation>%1 wird nicht verwendet: %2; stattdessen wird %3 verwendet</translation>
    </message>
</context>
<context>
    <name>Shapes</name>
    <message>
        <source>Shapes of %1 on %2</source>
        <translation>Griffbilder für %1, Stimmung %2</translation>
    </message>
    <message>
        <source>Shapes of %1 on %2, capo %3</source>
        <translation>Griffbilder für %1, Stimmung %2, Kapodaster %3</translation>
    </message>
    <message numerus="yes">
        <source>No playable shape within %n frets</source>
        <translation>
            <numerusform>Kein spielbarer Griff innerhalb von %n Bund</numerusform>
            <numerusform>Kein spielbarer Griff innerhalb von %n Bünden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>classic: one fixed name for each note, C C# D D# E F F# G G# A Bb B, as older settings files show them</source>
        <translation>classic: ein fester Name für jeden Ton, C C# D D# E F F# G G# A Bb B, wie ältere Einstellungsdateien sie zeigen</translation>
    </message>
    <message>
        <source>sharps: every note between the letters a sharp, C# D# F# G# A#</source>
        <translation>sharps: jeder Ton zwischen den Stammtönen mit Kreuz, C# D# F# G# A#</translation>
    </message>
    <message>
        <source>flats: every note between the letters a flat, Db Eb Gb Ab Bb</source>
        <translation>flats: jeder Ton zwischen den Stammtönen mit b, Db Eb Gb Ab Bb</translation>
    </message>
    <message>
        <source>key: each chord tone named from the key by its degree, as a score writes it (the third of C# is E#); the key list offers both names of the black keys</source>
        <translation>key: jeder Akkordton vom Grundton aus nach seiner Stufe benannt, wie ihn Noten schreiben (die Terz von C# ist E#); die Grundton-Liste bietet beide Namen der schwarzen Tasten</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>1st</source>
        <translation>Prime</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>Terz</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>Quarte</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>Sexte</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>Septime</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>None</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>Dezime</translation>
    </message>
    <message>
        <source>11th</source>
        <translation>Undezime</translation>
    </message>
    <message>
        <source>12th</source>
        <translation>Duodezime</translation>
    </message>
    <message>
        <source>13th</source>
        <translation>Tredezime</translation>
    </message>
    <message>
        <source>root</source>
        <translation>Grundton</translation>
    </message>
    <message>
        <source>sharp %1</source>
        <translation>erhöhte %1</translation>
    </message>
    <message>
        <source>flat %1</source>
        <translation>erniedrigte %1</translation>
    </message>
    <message>
        <source>string %1 %2</source>
        <translation>Saite %1 %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>fret %1</source>
        <translation>Bund %1</translation>
    </message>
    <message>
        <source>Root on string %1, %2, no chord tones</source>
        <translation>Grundton auf Saite %1, %2, keine Akkordtöne</translation>
    </message>
    <message>
        <source>Root on string %1, %2, open strings</source>
        <translation>Grundton auf Saite %1, %2, leere Saiten</translation>
    </message>
    <message>
        <source>Root on string %1, %2, open string to fret %3</source>
        <translation>Grundton auf Saite %1, %2, leere Saite bis Bund %3</translation>
    </message>
    <message>
        <source>Root on string %1, %2, frets %3 to %4</source>
        <translation>Grundton auf Saite %1, %2, Bünde %3 bis %4</translation>
    </message>
    <message>
        <source>%1, %2: no chord tone</source>
        <translation>%1, %2: kein Akkordton</translation>
    </message>
    <message>
        <source>%1, %2: %3, %4</source>
        <translation>%1, %2: %3, %4</translation>
    </message>
    <message>
        <source>%1: %2, %3, open strings only</source>
        <translation>%1: %2, %3, nur leere Saiten</translation>
    </message>
    <message>
        <source>%1: %2, %3, fingers %4</source>
        <translation>%1: %2, %3, Finger %4</translation>
    </message>
    <message>
        <source>%1: no pick</source>
        <translation>%1: kein Ton gewählt</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message>
        <source>cursor at %1: %2</source>
        <translation>Cursor auf %1: %2</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>%1 %2: the built-in starter catalogue is in use and nothing is saved.</source>
        <translation>%1 %2: Der eingebaute Startkatalog ist in Gebrauch, und nichts wird gespeichert.</translation>
    </message>
    <message>
        <source>Settings cannot be saved: %1 could not be written. The built-in starter catalogue is in use.</source>
        <translation>Die Einstellungen können nicht gespeichert werden: %1 konnte nicht geschrieben werden. Der eingebaute Startkatalog ist in Gebrauch.</translation>
    </message>
    <message>
        <source>%1 was not found: the starter catalogue has been written to it.</source>
        <translation>%1 wurde nicht gefunden: Der Startkatalog wurde dorthin geschrieben.</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>no catalogue chord for %1: %2</source>
        <translation>Kein Akkord des Katalogs für %1: %2</translation>
    </message>
</context>
<context>
    <name>TMidiDialog</name>
    <message>
        <source>MIDI Setup</source>
        <translation>MIDI-Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Midi Channel:</source>
        <translation>MIDI-Kanal:</translation>
    </message>
    <message>
        <source>Midi Patchno.:</source>
        <translation>MIDI-Klangnr.:</translation>
    </message>
    <message>
        <source>Midi Velocity:</source>
        <translation>MIDI-Anschlag:</translation>
    </message>
    <message>
        <source>Octave shift:</source>
        <translation>Oktavlage:</translation>
    </message>
    <message>
        <source>MIDI Timeout:</source>
        <translation>MIDI-Haltezeit:</translation>
    </message>
    <message>
        <source>Arpeg. Time:</source>
        <translation>Arpeggio-Zeit:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>Soundfont:</source>
        <translation>Soundfont:</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Suchen ...</translation>
    </message>
    <message>
        <source>Output and soundfont take effect at the next start.</source>
        <translation>Ausgabe und Soundfont gelten ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>TOptDialog</name>
    <message>
        <source>General Fretwise Options</source>
        <translation>Allgemeine Fretwise-Optionen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>For printing:</source>
        <translation>Für den Druck:</translation>
    </message>
    <message>
        <source>Preferred editor:</source>
        <translation>Editor:</translation>
    </message>
    <message>
        <source>Top page border:</source>
        <translation>Rand oben:</translation>
    </message>
    <message>
        <source>Left page border:</source>
        <translation>Rand links:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Display options:</source>
        <translation>Anzeige:</translation>
    </message>
    <message>
        <source>Fret spacing:</source>
        <translation>Bundabstand:</translation>
    </message>
    <message>
        <source>String spacing:</source>
        <translation>Saitenabstand:</translation>
    </message>
    <message>
        <source>Spelling:</source>
        <translation>Vorzeichen:</translation>
    </message>
    <message>
        <source>Chord Finder</source>
        <translation>Akkordfinder</translation>
    </message>
    <message>
        <source>Display intervals, not notes</source>
        <translation>Intervalle statt Töne zeigen</translation>
    </message>
    <message>
        <source>Play full chord always</source>
        <translation>Akkord stets ganz spielen</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Notation:</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Key</source>
        <translation>Grundton</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Akkord</translation>
    </message>
    <message>
        <source>Fret distance</source>
        <translation>Bundfenster</translation>
    </message>
    <message>
        <source>Root strings</source>
        <translation>Grundton-Saiten</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Key: the root note of the chord; type it or pick it</source>
        <translation>Grundton: der Grundton des Akkords; eintippen oder wählen</translation>
    </message>
    <message>
        <source>Chord: a chord type of [Chords] in the settings file</source>
        <translation>Akkord: eine Akkordart aus [Chords] der Einstellungsdatei</translation>
    </message>
    <message>
        <source>FD, fret window: frets each side of the root</source>
        <translation>FD, Bundfenster: Bünde zu jeder Seite des Grundtons</translation>
    </message>
    <message>
        <source>RS, root strings: how many bass strings get a block</source>
        <translation>RS, Grundton-Saiten: wie viele Basssaiten einen Block bekommen</translation>
    </message>
    <message>
        <source>Tuning: a tuning of [Tunings] in the settings file</source>
        <translation>Stimmung: eine Stimmung aus [Tunings] der Einstellungsdatei</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>FD:</source>
        <translation>FD:</translation>
    </message>
    <message>
        <source>RS:</source>
        <translation>RS:</translation>
    </message>
    <message>
        <source>Tune.:</source>
        <translation>Stimm.:</translation>
    </message>
    <message>
        <source>Capo: the fret the capo sits at; frets count from it</source>
        <translation>Kapodaster: der Bund, an dem der Kapodaster sitzt; die Bünde zählen von dort</translation>
    </message>
    <message>
        <source>Capo</source>
        <translation>Kapodaster</translation>
    </message>
    <message>
        <source>Capo:</source>
        <translation>Kapo:</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <source>* Fretboard view for: %1 (strict)</source>
        <translation>* Griffbrettansicht für: %1 (strict)</translation>
    </message>
    <message>
        <source>* Fretboard view for: %1</source>
        <translation>* Griffbrettansicht für: %1</translation>
    </message>
    <message>
        <source>Interval structure: %1</source>
        <translation>Intervallstruktur: %1</translation>
    </message>
    <message>
        <source>For key %1: %2</source>
        <translation>Für Grundton %1: %2</translation>
    </message>
    <message>
        <source>Tuning = %1 (%2)</source>
        <translation>Stimmung = %1 (%2)</translation>
    </message>
    <message>
        <source>Tuning = %1, capo %2 (%3)</source>
        <translation>Stimmung = %1, Kapodaster %2 (%3)</translation>
    </message>
    <message>
        <source>Root/bass note on string %1 (%2)</source>
        <translation>Grund-/Basston auf Saite %1 (%2)</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::AboutDialog</name>
    <message>
        <source>Chord voicings for fretted instruments</source>
        <translation>Akkord-Voicings für Bundinstrumente</translation>
    </message>
    <message>
        <source>of 4 to 12 strings, on Qt 6</source>
        <translation>mit 4 bis 12 Saiten, auf Qt 6</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About Fretwise ...</source>
        <translation>Über Fretwise ...</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::FontColourDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::IntervalColoursDialog</name>
    <message>
        <source>degree %1: no interval</source>
        <translation>Stufe %1: kein Intervall</translation>
    </message>
    <message>
        <source>Interval colors</source>
        <translation>Intervallfarben</translation>
    </message>
    <message>
        <source>Color of %1</source>
        <translation>Farbe von %1</translation>
    </message>
    <message>
        <source>Colors drawn</source>
        <translation>Gezeigte Farben</translation>
    </message>
    <message>
        <source>My colors (above)</source>
        <translation>Meine Farben (oben)</translation>
    </message>
    <message>
        <source>Colors for color-blind eyes</source>
        <translation>Farben für farbenblinde Augen</translation>
    </message>
    <message>
        <source>A fixed set that red-green and blue-yellow color-blind eyes tell apart; your own colors are kept</source>
        <translation>Ein fester Satz, den rot-grün- und blau-gelb-farbenblinde Augen unterscheiden; Ihre eigenen Farben bleiben erhalten</translation>
    </message>
    <message>
        <source>&amp;Colors drawn:</source>
        <translation>Gezeigte &amp;Farben:</translation>
    </message>
    <message>
        <source>Kept as DefColor%1 in the settings file</source>
        <translation>In der Einstellungsdatei als DefColor%1 gespeichert</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::PreviewDialog</name>
    <message>
        <source>Fit width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Zoom so that the page fills the window&apos;s width</source>
        <translation>So vergrößern, dass die Seite die Fensterbreite füllt</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Zoom so that the whole page fits in the window</source>
        <translation>So vergrößern, dass die ganze Seite ins Fenster passt</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Show the pages smaller</source>
        <translation>Die Seiten kleiner zeigen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>The size the pages are shown at, in percent; type a size and press Enter</source>
        <translation>Die Größe der angezeigten Seiten in Prozent; eine Größe eingeben und Eingabe drücken</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Show the pages larger</source>
        <translation>Die Seiten größer zeigen</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Go to the first page</source>
        <translation>Zur ersten Seite gehen</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Go back one page</source>
        <translation>Eine Seite zurück</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>The page shown; type a page number and press Enter to go to it</source>
        <translation>Die angezeigte Seite; eine Seitenzahl eingeben und Eingabe drücken, um zu ihr zu gehen</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Go on one page</source>
        <translation>Eine Seite weiter</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Go to the last page</source>
        <translation>Zur letzten Seite gehen</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Print the pages upright, taller than wide</source>
        <translation>Die Seiten hochkant drucken, höher als breit</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Print the pages on their side, wider than tall</source>
        <translation>Die Seiten quer drucken, breiter als hoch</translation>
    </message>
    <message>
        <source>Single page</source>
        <translation>Einzelseite</translation>
    </message>
    <message>
        <source>Show one page at a time</source>
        <translation>Immer eine Seite zeigen</translation>
    </message>
    <message>
        <source>Facing pages</source>
        <translation>Doppelseiten</translation>
    </message>
    <message>
        <source>Show the pages in pairs, side by side as in a book</source>
        <translation>Die Seiten paarweise nebeneinander zeigen, wie in einem Buch</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Alle Seiten</translation>
    </message>
    <message>
        <source>Show every page at once</source>
        <translation>Alle Seiten auf einmal zeigen</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Choose the paper size, orientation and margins</source>
        <translation>Papierformat, Ausrichtung und Ränder wählen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print these pages</source>
        <translation>Diese Seiten drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the preview without printing</source>
        <translation>Die Vorschau schließen, ohne zu drucken</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>The pages as they will be printed</source>
        <translation>Die Seiten, wie sie gedruckt werden</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::SettingsFileDialog</name>
    <message>
        <source>Settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>The chords, the tunings and the settings are read from:</source>
        <translation>Die Akkorde, die Stimmungen und die Einstellungen werden gelesen aus:</translation>
    </message>
    <message>
        <source>The settings file could not be made; the built-in catalogue is in use. Its place:</source>
        <translation>Die Einstellungsdatei konnte nicht angelegt werden; der eingebaute Katalog ist in Gebrauch. Ihr Ort:</translation>
    </message>
    <message>
        <source>Edit it with Options &gt; Edit INI file, then load it again with Rescan (Ctrl+R).</source>
        <translation>Mit Optionen &gt; INI-Datei bearbeiten ändern, dann mit Optionen &gt; INI-Datei neu einlesen (Strg+R) wieder laden.</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Pfad kopieren</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::ShapesPart</name>
    <message>
        <source>Shape options</source>
        <translation>Griffbild-Optionen</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>The lowest note of a shape: as the tuning&apos;s chord books ask, the root, or any chord tone</source>
        <translation>Der tiefste Ton eines Griffbilds: wie es die Akkordbücher der Stimmung verlangen, der Grundton oder ein beliebiger Akkordton</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Grundton</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Spannweite</translation>
    </message>
    <message>
        <source>The frets a shape&apos;s fretted notes may cover</source>
        <translation>Die Bünde, über die sich die gegriffenen Töne eines Griffbilds erstrecken dürfen</translation>
    </message>
    <message>
        <source>Highest fret</source>
        <translation>Höchster Bund</translation>
    </message>
    <message>
        <source>The highest fret a shape may use</source>
        <translation>Der höchste Bund, den ein Griffbild benutzen darf</translation>
    </message>
    <message>
        <source>Bass:</source>
        <translation>Bass:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Spannweite:</translation>
    </message>
    <message>
        <source>Highest fret:</source>
        <translation>Höchster Bund:</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::ShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::TChordClient</name>
    <message>
        <source>Fretwise</source>
        <translation>Fretwise</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::TChordFrame</name>
    <message>
        <source>STRICT on/off: list only chords that hold the root (1), and mark a chord tone only at the octave its structure places it, not in every octave</source>
        <translation>STRICT ein/aus: nur Akkorde mit dem Grundton (1) zeigen und einen Akkordton nur in der Oktave markieren, in die ihn seine Struktur setzt, nicht in jeder Oktave</translation>
    </message>
    <message>
        <source>Settings could not be saved to %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The view has been copied as an image.</source>
        <translation>Die Ansicht wurde als Bild kopiert.</translation>
    </message>
    <message>
        <source>Edit INI file</source>
        <translation>INI-Datei bearbeiten</translation>
    </message>
    <message>
        <source>No editor is set (PrefEditor)</source>
        <translation>Kein Editor eingestellt (PrefEditor)</translation>
    </message>
    <message>
        <source>The editor &quot;%1&quot; %2</source>
        <translation>Der Editor „%1“ %2</translation>
    </message>
    <message>
        <source>No editor could be started for %1. %2, and the desktop&apos;s handler (%3) %4. Open the file by hand: %5</source>
        <translation>Für %1 konnte kein Editor gestartet werden. %2, und das Programm des Desktops (%3) %4. Die Datei bitte selbst öffnen: %5</translation>
    </message>
    <message>
        <source>Rescan: %1 cannot be read; the lists are kept as they were.</source>
        <translation>Neu einlesen: %1 kann nicht gelesen werden; die Listen bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Rescan: all entries loaded.</source>
        <translation>Neu eingelesen: alle Einträge geladen.</translation>
    </message>
    <message>
        <source>1 entry was rejected</source>
        <translation>1 Eintrag wurde abgewiesen</translation>
    </message>
    <message numerus="yes">
        <source>%n entries were rejected</source>
        <translation>
            <numerusform>%n Eintrag wurde abgewiesen</numerusform>
            <numerusform>%n Einträge wurden abgewiesen</numerusform>
        </translation>
    </message>
    <message>
        <source>Rescan: %1; the last: %2.</source>
        <translation>Neu eingelesen: %1; der letzte: %2.</translation>
    </message>
    <message>
        <source>Selection changed: press Calculate (F5)</source>
        <translation>Auswahl geändert: Berechnen drücken (F5)</translation>
    </message>
    <message>
        <source>Nothing calculated yet: press Calculate (F5)</source>
        <translation>Noch nichts berechnet: Berechnen drücken (F5)</translation>
    </message>
    <message>
        <source>The MIDI output changes at the next start.</source>
        <translation>Die MIDI-Ausgabe wechselt beim nächsten Start.</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Fretwise</source>
        <translation>Fretwise</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::TMidiDialog</name>
    <message>
        <source>Automatic: the first port, else the built-in synth</source>
        <translation>Automatisch: erster Port, sonst eingebauter Synth</translation>
    </message>
    <message>
        <source>Built-in synth (the soundfont below)</source>
        <translation>Eingebauter Synthesizer (der Soundfont unten)</translation>
    </message>
    <message>
        <source>None: no sound</source>
        <translation>Keine: kein Klang</translation>
    </message>
    <message>
        <source>%1 (as the file says)</source>
        <translation>%1 (laut Datei)</translation>
    </message>
    <message>
        <source>the system&apos;s default soundfont</source>
        <translation>Standard-Soundfont des Systems</translation>
    </message>
    <message>
        <source>Soundfont</source>
        <translation>Soundfont</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>Soundfonts (*.sf2 *.sf3);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::TOptDialog</name>
    <message>
        <source>%1 (by language): %2</source>
        <translation>%1 (nach Sprache): %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
