<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Access</name>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Fretboard view</source>
        <translation>Vista del mástil</translation>
    </message>
    <message>
        <source>Nothing calculated yet</source>
        <translation>Aún no se ha calculado nada</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Calculate Voicing</source>
        <translation>&amp;Calcular posiciones</translation>
    </message>
    <message>
        <source>STRICT</source>
        <translation>STRICT</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>MIDI play</source>
        <translation>Reproducción MIDI</translation>
    </message>
    <message>
        <source>&amp;Display Font ...</source>
        <translation>&amp;Fuente de la vista ...</translation>
    </message>
    <message>
        <source>&amp;About Fretwise ...</source>
        <translation>Acerca &amp;de Fretwise ...</translation>
    </message>
    <message>
        <source>&amp;MIDI Setup ...</source>
        <translation>Configuración &amp;MIDI ...</translation>
    </message>
    <message>
        <source>MIDI arpeggio</source>
        <translation>Arpegio MIDI</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>&amp;Opciones generales</translation>
    </message>
    <message>
        <source>&amp;Interval colors ...</source>
        <translation>Colores de &amp;intervalos ...</translation>
    </message>
    <message>
        <source>&amp;Fret color</source>
        <translation>Color de los &amp;trastes</translation>
    </message>
    <message>
        <source>&amp;String color</source>
        <translation>Color de las &amp;cuerdas</translation>
    </message>
    <message>
        <source>Chord &amp;finder ...</source>
        <translation>&amp;Buscador de acordes ...</translation>
    </message>
    <message>
        <source>&amp;Edit INI file ...</source>
        <translation>&amp;Editar el archivo INI ...</translation>
    </message>
    <message>
        <source>&amp;Rescan INI file</source>
        <translation>&amp;Releer el archivo INI</translation>
    </message>
    <message>
        <source>S&amp;hapes</source>
        <translation>&amp;Formas</translation>
    </message>
    <message>
        <source>Finger &amp;numbers in shapes</source>
        <translation>&amp;Números de dedos en las formas</translation>
    </message>
    <message>
        <source>&amp;Left-handed</source>
        <translation>&amp;Zurdo</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automático</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Una</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Printer Set&amp;up</source>
        <translation>Configurar i&amp;mpresora</translation>
    </message>
    <message>
        <source>Expor&amp;t ...</source>
        <translation>E&amp;xportar ...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>&amp;Settings file</source>
        <translation>Archivo de &amp;configuración</translation>
    </message>
    <message>
        <source>Calculate Voicings</source>
        <translation>Calcular posiciones</translation>
    </message>
    <message>
        <source>STRICT Mode on/off</source>
        <translation>Modo STRICT sí/no</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Set MidiPlay on/off</source>
        <translation>Reproducción MIDI sí/no</translation>
    </message>
    <message>
        <source>Nice to know</source>
        <translation>Información del programa</translation>
    </message>
    <message>
        <source>Set MIDI Arpeggio on/off</source>
        <translation>Arpegio MIDI sí/no</translation>
    </message>
    <message>
        <source>Print voicings</source>
        <translation>Imprimir las posiciones</translation>
    </message>
    <message>
        <source>Preview the printed voicings</source>
        <translation>Vista previa de las posiciones impresas</translation>
    </message>
    <message>
        <source>Setup printer</source>
        <translation>Configurar la impresora</translation>
    </message>
    <message>
        <source>Export the printed pages to PDF, SVG or PNG</source>
        <translation>Exportar las páginas impresas a PDF, SVG o PNG</translation>
    </message>
    <message>
        <source>Copy the view as an image</source>
        <translation>Copiar la vista como imagen</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>A&amp;mpliar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Actual si&amp;ze</source>
        <translation>&amp;Tamaño real</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>could not be started</source>
        <translation>no se pudo iniciar</translation>
    </message>
    <message>
        <source>failed with exit status %1</source>
        <translation>terminó con el código de error %1</translation>
    </message>
    <message>
        <source>stopped abnormally</source>
        <translation>se detuvo de forma anómala</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>folder not found: %1</source>
        <translation>carpeta no encontrada: %1</translation>
    </message>
    <message>
        <source>folder not writable: %1</source>
        <translation>no se puede escribir en la carpeta: %1</translation>
    </message>
    <message>
        <source>file is write-protected: %1</source>
        <translation>el archivo está protegido contra escritura: %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>Exported 1 page to %1.</source>
        <translation>Se exportó 1 página a %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pages to %1.</source>
        <translation>
            <numerusform>Se exportó %n página a %1.</numerusform>
            <numerusform>Se exportaron %n páginas a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pages to %1 ... %2.</source>
        <translation>
            <numerusform>Se exportó %n página a %1 ... %2.</numerusform>
            <numerusform>Se exportaron %n páginas a %1 ... %2.</numerusform>
        </translation>
    </message>
    <message>
        <source> Removed %1 ... %2, left by an earlier export.</source>
        <translation> Se eliminaron %1 ... %2, restos de una exportación anterior.</translation>
    </message>
    <message>
        <source>cannot export to %1: the name must end in .pdf, .svg or .png</source>
        <translation>no se puede exportar a %1: el nombre debe terminar en .pdf, .svg o .png</translation>
    </message>
</context>
<context>
    <name>Finder</name>
    <message>
        <source>Chord Finder</source>
        <translation>Buscador de acordes</translation>
    </message>
    <message>
        <source>Before changing the root position
please clear (can&apos;t change root
position on the fly ...)!</source>
        <translation>Antes de cambiar la posición de la tónica
borre el acorde (la tónica no se
puede mover sobre la marcha ...)!</translation>
    </message>
    <message>
        <source>Can&apos;t clear root string</source>
        <translation>No se puede borrar la cuerda de la tónica</translation>
    </message>
    <message>
        <source>Select root/key position, right button for menu ...</source>
        <translation>Elija la posición de la tónica, botón derecho para el menú ...</translation>
    </message>
    <message>
        <source>Select next note, right button for menu ...</source>
        <translation>Elija la nota siguiente, botón derecho para el menú ...</translation>
    </message>
    <message>
        <source>Play chord</source>
        <translation>Tocar el acorde</translation>
    </message>
    <message>
        <source>Clear string</source>
        <translation>Borrar la cuerda</translation>
    </message>
    <message>
        <source>Clear voicing</source>
        <translation>Borrar la posición</translation>
    </message>
    <message>
        <source>Intervals: %1</source>
        <translation>Intervalos: %1</translation>
    </message>
    <message>
        <source>%1 (no %2)</source>
        <translation>%1 (sin %2)</translation>
    </message>
    <message>
        <source>Also: %1</source>
        <translation>También: %1</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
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
        <translation>Flechas, Inicio, Fin</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Re Pág, Av Pág</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Arrows, Space</source>
        <translation>Flechas, Espacio</translation>
    </message>
    <message>
        <source>Delete, Menu, Shift+F10</source>
        <translation>Supr, Menú, Mayús+F10</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Columnas</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>C&amp;olors</source>
        <translation>Co&amp;lores</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>in a toolbar box: take the entry typed and calculate</source>
        <translation>en un campo de la barra de herramientas: tomar lo escrito y calcular</translation>
    </message>
    <message>
        <source>the next toolbar box</source>
        <translation>el campo siguiente de la barra de herramientas</translation>
    </message>
    <message>
        <source>in the chord finder: close it</source>
        <translation>en el buscador de acordes: cerrarlo</translation>
    </message>
    <message>
        <source>in the shapes panel: the diagram to the side, above, below, first or last</source>
        <translation>en el panel de formas: el diagrama de al lado, de arriba, de abajo, el primero o el último</translation>
    </message>
    <message>
        <source>in the shapes panel: play the marked diagram</source>
        <translation>en el panel de formas: tocar el diagrama marcado</translation>
    </message>
    <message>
        <source>in the fretboard view: the chord tone along the string, or on the string above or below</source>
        <translation>en la vista del mástil: la nota del acorde a lo largo de la cuerda, o en la cuerda de arriba o de abajo</translation>
    </message>
    <message>
        <source>in the fretboard view: the previous or next block</source>
        <translation>en la vista del mástil: el bloque anterior o el siguiente</translation>
    </message>
    <message>
        <source>in the fretboard view: sound the tone under the cursor</source>
        <translation>en la vista del mástil: hacer sonar la nota bajo el cursor</translation>
    </message>
    <message>
        <source>in the chord finder: move over strings and frets, pick there</source>
        <translation>en el buscador de acordes: moverse por cuerdas y trastes, elegir ahí</translation>
    </message>
    <message>
        <source>in the chord finder: clear the string; open its menu</source>
        <translation>en el buscador de acordes: borrar la cuerda; abrir su menú</translation>
    </message>
</context>
<context>
    <name>Midi</name>
    <message>
        <source>built-in synth</source>
        <translation>sintetizador integrado</translation>
    </message>
    <message>
        <source>MidiDevice is none</source>
        <translation>MidiDevice es none</translation>
    </message>
    <message>
        <source>the built-in synth did not start with %1</source>
        <translation>el sintetizador integrado no arrancó con %1</translation>
    </message>
    <message>
        <source>no soundfont found for the built-in synth</source>
        <translation>no se encontró ninguna SoundFont para el sintetizador integrado</translation>
    </message>
    <message>
        <source>no ALSA or JACK port matches &quot;%1&quot;</source>
        <translation>ningún puerto ALSA o JACK coincide con «%1»</translation>
    </message>
    <message>
        <source>no ALSA or JACK port, and the built-in synth did not start</source>
        <translation>ningún puerto ALSA o JACK, y el sintetizador integrado no arrancó</translation>
    </message>
    <message>
        <source>no ALSA or JACK port and no soundfont found</source>
        <translation>ningún puerto ALSA o JACK y ninguna SoundFont encontrada</translation>
    </message>
    <message>
        <source>%1; the log %2 cannot be written</source>
        <translation>%1; no se puede escribir el registro %2</translation>
    </message>
    <message>
        <source>MIDI: %1</source>
        <translation>MIDI: %1</translation>
    </message>
    <message>
        <source>MIDI: no output (%1)</source>
        <translation>MIDI: sin salida (%1)</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>puerto %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Font Error</source>
        <translation>Error de fuente</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>FretSpacing too small, adjusted</source>
        <translation>FretSpacing (espacio entre trastes) demasiado pequeño, ajustado</translation>
    </message>
    <message>
        <source>StringSpacing too small, adjusted</source>
        <translation>StringSpacing (espacio entre cuerdas) demasiado pequeño, ajustado</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>{name} out of {low}..{high}, set to {replacement}</source>
        <translation>{name} fuera de {low}..{high}, se usa {replacement}</translation>
    </message>
    <message>
        <source>Unknown {name} &quot;{text}&quot;, {default} used</source>
        <translation>Valor «{text}» desconocido para {name}, se usa {default}</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>The document could not be printed.</source>
        <translation>No se pudo imprimir el documento.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;SVG, one file per page (*.svg);;PNG, one file per page (*.png)</source>
        <translation>PDF (*.pdf);;SVG, un archivo por página (*.svg);;PNG, un archivo por página (*.png)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Nothing to export yet: calculate a view first.</source>
        <translation>Aún no hay nada que exportar: calcule primero una vista.</translation>
    </message>
    <message>
        <source>The view could not be exported: %1.</source>
        <translation>No se pudo exportar la vista: %1.</translation>
    </message>
</context>
<context>
    <name>Rescan</name>
    <message>
        <source>chord %1 is no longer in the file; %2 selected</source>
        <translation>el acorde %1 ya no está en el archivo; se eligió %2</translation>
    </message>
    <message>
        <source>tuning %1 is no longer in the file; %2 selected</source>
        <translation>la afinación %1 ya no está en el archivo; se eligió %2</translation>
    </message>
    <message>
        <source>Rescan: %1</source>
        <translation>Relectura: %1</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>is %1 text, which Fretwise cannot edit (save it as UTF-8)</source>
        <translation>es texto %1, que Fretwise no puede editar (guárdelo como UTF-8)</translation>
    </message>
    <message>
        <source>holds NUL bytes, so it is not text Fretwise can edit (UTF-16 without a mark, or not text at all)</source>
        <translation>contiene bytes NUL, así que no es texto que Fretwise pueda editar (UTF-16 sin marca, o no es texto)</translation>
    </message>
    <message>
        <source>cannot be looked at: %1</source>
        <translation>no se puede examinar: %1</translation>
    </message>
    <message>
        <source>is a link that points nowhere (%1)</source>
        <translation>es un enlace que no apunta a nada (%1)</translation>
    </message>
    <message>
        <source>is a folder, not a settings file</source>
        <translation>es una carpeta, no un archivo de configuración</translation>
    </message>
    <message>
        <source>is not a regular file (a pipe or a device), so it is not read</source>
        <translation>no es un archivo normal (una tubería o un dispositivo), así que no se lee</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>it belongs to another user (%2)</source>
        <translation>pertenece a otro usuario (%2)</translation>
    </message>
    <message>
        <source>it lies in a folder others may write (%2)</source>
        <translation>está en una carpeta en la que otros pueden escribir (%2)</translation>
    </message>
    <message>
        <source>the link belongs to another user (%2)</source>
        <translation>el enlace pertenece a otro usuario (%2)</translation>
    </message>
    <message>
        <source>the link lies in a folder others may write (%2)</source>
        <translation>el enlace está en una carpeta en la que otros pueden escribir (%2)</translation>
    </message>
    <message>
        <source>the file it links to, %1, belongs to another user (%2)</source>
        <translation>el archivo enlazado, %1, pertenece a otro usuario (%2)</translation>
    </message>
    <message>
        <source>the file it links to, %1, lies in a folder others may write (%2)</source>
        <translation>el archivo enlazado, %1, está en una carpeta en la que otros pueden escribir (%2)</translation>
    </message>
    <message>
        <source>its link may not be followed in a shared folder</source>
        <translation>su enlace no puede seguirse en una carpeta compartida</translation>
    </message>
    <message>
        <source>its link cannot be read</source>
        <translation>su enlace no se puede leer</translation>
    </message>
    <message>
        <source>its links run in a loop</source>
        <translation>sus enlaces forman un bucle</translation>
    </message>
    <message>
        <source>%1 is not used: %2</source>
        <translation>%1 no se usa: %2</translation>
    </message>
    <message>
        <source>%1 is not used: %2; using %3 instead</source>
        <translation>%1 no se usa: %2; se usa %3 en su lugar</translation>
    </message>
</context>
<context>
    <name>Shapes</name>
    <message>
        <source>Shapes of %1 on %2</source>
        <translation>Formas de %1 en afinación %2</translation>
    </message>
    <message>
        <source>Shapes of %1 on %2, capo %3</source>
        <translation>Formas de %1 en afinación %2, cejilla %3</translation>
    </message>
    <message numerus="yes">
        <source>No playable shape within %n frets</source>
        <translation>
            <numerusform>Ninguna forma tocable en %n traste</numerusform>
            <numerusform>Ninguna forma tocable en %n trastes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>classic: one fixed name for each note, C C# D D# E F F# G G# A Bb B, as older settings files show them</source>
        <translation>classic: un nombre fijo para cada nota, C C# D D# E F F# G G# A Bb B, como los muestran los archivos de configuración antiguos</translation>
    </message>
    <message>
        <source>sharps: every note between the letters a sharp, C# D# F# G# A#</source>
        <translation>sharps: cada nota entre las naturales con sostenido, C# D# F# G# A#</translation>
    </message>
    <message>
        <source>flats: every note between the letters a flat, Db Eb Gb Ab Bb</source>
        <translation>flats: cada nota entre las naturales con bemol, Db Eb Gb Ab Bb</translation>
    </message>
    <message>
        <source>key: each chord tone named from the key by its degree, as a score writes it (the third of C# is E#); the key list offers both names of the black keys</source>
        <translation>key: cada nota del acorde nombrada desde la tónica por su grado, como la escribe una partitura (la tercera de C# es E#); la lista de tónicas ofrece los dos nombres de las teclas negras</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>1st</source>
        <translation>primera</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>segunda</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>tercera</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>cuarta</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>quinta</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>sexta</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>séptima</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>octava</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>novena</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>décima</translation>
    </message>
    <message>
        <source>11th</source>
        <translation>oncena</translation>
    </message>
    <message>
        <source>12th</source>
        <translation>duodécima</translation>
    </message>
    <message>
        <source>13th</source>
        <translation>trecena</translation>
    </message>
    <message>
        <source>root</source>
        <translation>tónica</translation>
    </message>
    <message>
        <source>sharp %1</source>
        <translation>%1 aumentada</translation>
    </message>
    <message>
        <source>flat %1</source>
        <translation>%1 bemol</translation>
    </message>
    <message>
        <source>string %1 %2</source>
        <translation>cuerda %1 %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>al aire</translation>
    </message>
    <message>
        <source>fret %1</source>
        <translation>traste %1</translation>
    </message>
    <message>
        <source>Root on string %1, %2, no chord tones</source>
        <translation>Tónica en la cuerda %1, %2, sin notas del acorde</translation>
    </message>
    <message>
        <source>Root on string %1, %2, open strings</source>
        <translation>Tónica en la cuerda %1, %2, cuerdas al aire</translation>
    </message>
    <message>
        <source>Root on string %1, %2, open string to fret %3</source>
        <translation>Tónica en la cuerda %1, %2, de la cuerda al aire al traste %3</translation>
    </message>
    <message>
        <source>Root on string %1, %2, frets %3 to %4</source>
        <translation>Tónica en la cuerda %1, %2, trastes %3 a %4</translation>
    </message>
    <message>
        <source>%1, %2: no chord tone</source>
        <translation>%1, %2: ninguna nota del acorde</translation>
    </message>
    <message>
        <source>%1, %2: %3, %4</source>
        <translation>%1, %2: %3, %4</translation>
    </message>
    <message>
        <source>%1: %2, %3, open strings only</source>
        <translation>%1: %2, %3, solo cuerdas al aire</translation>
    </message>
    <message>
        <source>%1: %2, %3, fingers %4</source>
        <translation>%1: %2, %3, dedos %4</translation>
    </message>
    <message>
        <source>%1: no pick</source>
        <translation>%1: ninguna nota elegida</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message>
        <source>cursor at %1: %2</source>
        <translation>cursor en %1: %2</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>%1 %2: the built-in starter catalogue is in use and nothing is saved.</source>
        <translation>%1 %2: se usa el catálogo inicial incorporado y no se guarda nada.</translation>
    </message>
    <message>
        <source>Settings cannot be saved: %1 could not be written. The built-in starter catalogue is in use.</source>
        <translation>No se pueden guardar los ajustes: no se pudo escribir %1. Se usa el catálogo inicial incorporado.</translation>
    </message>
    <message>
        <source>%1 was not found: the starter catalogue has been written to it.</source>
        <translation>No se encontró %1: se ha escrito en él el catálogo inicial.</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>no catalogue chord for %1: %2</source>
        <translation>Ningún acorde del catálogo para %1: %2</translation>
    </message>
</context>
<context>
    <name>TMidiDialog</name>
    <message>
        <source>MIDI Setup</source>
        <translation>Configuración MIDI</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Midi Channel:</source>
        <translation>Canal MIDI:</translation>
    </message>
    <message>
        <source>Midi Patchno.:</source>
        <translation>Sonido MIDI:</translation>
    </message>
    <message>
        <source>Midi Velocity:</source>
        <translation>Velocidad MIDI:</translation>
    </message>
    <message>
        <source>Octave shift:</source>
        <translation>Octava:</translation>
    </message>
    <message>
        <source>MIDI Timeout:</source>
        <translation>Duración MIDI:</translation>
    </message>
    <message>
        <source>Arpeg. Time:</source>
        <translation>Arpegio:</translation>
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
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Soundfont:</source>
        <translation>Soundfont:</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Examinar ...</translation>
    </message>
    <message>
        <source>Output and soundfont take effect at the next start.</source>
        <translation>La salida y el soundfont se aplican en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>TOptDialog</name>
    <message>
        <source>General Fretwise Options</source>
        <translation>Opciones generales de Fretwise</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>For printing:</source>
        <translation>Para imprimir:</translation>
    </message>
    <message>
        <source>Preferred editor:</source>
        <translation>Editor preferido:</translation>
    </message>
    <message>
        <source>Top page border:</source>
        <translation>Margen superior:</translation>
    </message>
    <message>
        <source>Left page border:</source>
        <translation>Margen izq.:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Display options:</source>
        <translation>Opciones de la vista:</translation>
    </message>
    <message>
        <source>Fret spacing:</source>
        <translation>Entre trastes:</translation>
    </message>
    <message>
        <source>String spacing:</source>
        <translation>Entre cuerdas:</translation>
    </message>
    <message>
        <source>Spelling:</source>
        <translation>Grafía:</translation>
    </message>
    <message>
        <source>Chord Finder</source>
        <translation>Buscador de acordes</translation>
    </message>
    <message>
        <source>Display intervals, not notes</source>
        <translation>Intervalos en vez de notas</translation>
    </message>
    <message>
        <source>Play full chord always</source>
        <translation>Tocar el acorde entero</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Notación:</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Key</source>
        <translation>Tónica</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Acorde</translation>
    </message>
    <message>
        <source>Fret distance</source>
        <translation>Ventana de trastes</translation>
    </message>
    <message>
        <source>Root strings</source>
        <translation>Cuerdas de la tónica</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Afinación</translation>
    </message>
    <message>
        <source>Key: the root note of the chord; type it or pick it</source>
        <translation>Tónica: la nota fundamental del acorde; escríbala o elíjala</translation>
    </message>
    <message>
        <source>Chord: a chord type of [Chords] in the settings file</source>
        <translation>Acorde: un tipo de acorde de [Chords] en el archivo de configuración</translation>
    </message>
    <message>
        <source>FD, fret window: frets each side of the root</source>
        <translation>FD, ventana de trastes: trastes a cada lado de la tónica</translation>
    </message>
    <message>
        <source>RS, root strings: how many bass strings get a block</source>
        <translation>RS, cuerdas de la tónica: cuántas cuerdas graves tienen un bloque</translation>
    </message>
    <message>
        <source>Tuning: a tuning of [Tunings] in the settings file</source>
        <translation>Afinación: una afinación de [Tunings] en el archivo de configuración</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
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
        <translation>Afin.:</translation>
    </message>
    <message>
        <source>Capo: the fret the capo sits at; frets count from it</source>
        <translation>Cejilla: el traste donde está la cejilla; los trastes se cuentan desde ahí</translation>
    </message>
    <message>
        <source>Capo</source>
        <translation>Cejilla</translation>
    </message>
    <message>
        <source>Capo:</source>
        <translation>Cejilla:</translation>
    </message>
</context>
<context>
    <name>View</name>
    <message>
        <source>* Fretboard view for: %1 (strict)</source>
        <translation>* Vista del mástil para: %1 (strict)</translation>
    </message>
    <message>
        <source>* Fretboard view for: %1</source>
        <translation>* Vista del mástil para: %1</translation>
    </message>
    <message>
        <source>Interval structure: %1</source>
        <translation>Estructura de intervalos: %1</translation>
    </message>
    <message>
        <source>For key %1: %2</source>
        <translation>Para la tónica %1: %2</translation>
    </message>
    <message>
        <source>Tuning = %1 (%2)</source>
        <translation>Afinación = %1 (%2)</translation>
    </message>
    <message>
        <source>Tuning = %1, capo %2 (%3)</source>
        <translation>Afinación = %1, cejilla %2 (%3)</translation>
    </message>
    <message>
        <source>Root/bass note on string %1 (%2)</source>
        <translation>Tónica/bajo en la cuerda %1 (%2)</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::AboutDialog</name>
    <message>
        <source>Chord voicings for fretted instruments</source>
        <translation>Posiciones de acordes para instrumentos con trastes</translation>
    </message>
    <message>
        <source>of 4 to 12 strings, on Qt 6</source>
        <translation>de 4 a 12 cuerdas, sobre Qt 6</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>About Fretwise ...</source>
        <translation>Acerca de Fretwise ...</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::FontColourDialog</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::IntervalColoursDialog</name>
    <message>
        <source>degree %1: no interval</source>
        <translation>grado %1: ningún intervalo</translation>
    </message>
    <message>
        <source>Interval colors</source>
        <translation>Colores de intervalos</translation>
    </message>
    <message>
        <source>Color of %1</source>
        <translation>Color de %1</translation>
    </message>
    <message>
        <source>Colors drawn</source>
        <translation>Colores mostrados</translation>
    </message>
    <message>
        <source>My colors (above)</source>
        <translation>Mis colores (arriba)</translation>
    </message>
    <message>
        <source>Colors for color-blind eyes</source>
        <translation>Colores para ojos daltónicos</translation>
    </message>
    <message>
        <source>A fixed set that red-green and blue-yellow color-blind eyes tell apart; your own colors are kept</source>
        <translation>Un juego fijo que los ojos daltónicos rojo-verde y azul-amarillo distinguen; sus propios colores se conservan</translation>
    </message>
    <message>
        <source>&amp;Colors drawn:</source>
        <translation>&amp;Colores mostrados:</translation>
    </message>
    <message>
        <source>Kept as DefColor%1 in the settings file</source>
        <translation>Guardado como DefColor%1 en el archivo de configuración</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::PreviewDialog</name>
    <message>
        <source>Fit width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Zoom so that the page fills the window&apos;s width</source>
        <translation>Ampliar para que la página ocupe todo el ancho de la ventana</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Zoom so that the whole page fits in the window</source>
        <translation>Ampliar para que la página entera quepa en la ventana</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Show the pages smaller</source>
        <translation>Mostrar las páginas más pequeñas</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>The size the pages are shown at, in percent; type a size and press Enter</source>
        <translation>El tamaño con que se muestran las páginas, en porcentaje; escriba un tamaño y pulse Intro</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Show the pages larger</source>
        <translation>Mostrar las páginas más grandes</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Go to the first page</source>
        <translation>Ir a la primera página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Go back one page</source>
        <translation>Retroceder una página</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>The page shown; type a page number and press Enter to go to it</source>
        <translation>La página mostrada; escriba un número de página y pulse Intro para ir a ella</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Go on one page</source>
        <translation>Avanzar una página</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Go to the last page</source>
        <translation>Ir a la última página</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Print the pages upright, taller than wide</source>
        <translation>Imprimir las páginas en vertical, más altas que anchas</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Print the pages on their side, wider than tall</source>
        <translation>Imprimir las páginas en horizontal, más anchas que altas</translation>
    </message>
    <message>
        <source>Single page</source>
        <translation>Una página</translation>
    </message>
    <message>
        <source>Show one page at a time</source>
        <translation>Mostrar una página cada vez</translation>
    </message>
    <message>
        <source>Facing pages</source>
        <translation>Páginas enfrentadas</translation>
    </message>
    <message>
        <source>Show the pages in pairs, side by side as in a book</source>
        <translation>Mostrar las páginas de dos en dos, una junto a otra como en un libro</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Todas las páginas</translation>
    </message>
    <message>
        <source>Show every page at once</source>
        <translation>Mostrar todas las páginas a la vez</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Choose the paper size, orientation and margins</source>
        <translation>Elegir el tamaño del papel, la orientación y los márgenes</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print these pages</source>
        <translation>Imprimir estas páginas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the preview without printing</source>
        <translation>Cerrar la vista previa sin imprimir</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>The pages as they will be printed</source>
        <translation>Las páginas tal como se imprimirán</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::SettingsFileDialog</name>
    <message>
        <source>Settings file</source>
        <translation>Archivo de configuración</translation>
    </message>
    <message>
        <source>The chords, the tunings and the settings are read from:</source>
        <translation>Los acordes, las afinaciones y los ajustes se leen de:</translation>
    </message>
    <message>
        <source>The settings file could not be made; the built-in catalogue is in use. Its place:</source>
        <translation>No se pudo crear el archivo de configuración; se usa el catálogo incorporado. Su lugar:</translation>
    </message>
    <message>
        <source>Edit it with Options &gt; Edit INI file, then load it again with Rescan (Ctrl+R).</source>
        <translation>Edítelo con Opciones &gt; Editar el archivo INI y vuelva a cargarlo con Opciones &gt; Releer el archivo INI (Ctrl+R).</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copiar la ruta</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::ShapesPart</name>
    <message>
        <source>Shape options</source>
        <translation>Opciones de formas</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>The lowest note of a shape: as the tuning&apos;s chord books ask, the root, or any chord tone</source>
        <translation>La nota más grave de una forma: la que piden los libros de acordes de la afinación, la tónica o cualquier nota del acorde</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Tónica</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>The frets a shape&apos;s fretted notes may cover</source>
        <translation>Los trastes que pueden abarcar las notas pisadas de una forma</translation>
    </message>
    <message>
        <source>Highest fret</source>
        <translation>Traste más alto</translation>
    </message>
    <message>
        <source>The highest fret a shape may use</source>
        <translation>El traste más alto que puede usar una forma</translation>
    </message>
    <message>
        <source>Bass:</source>
        <translation>Bajo:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Extensión:</translation>
    </message>
    <message>
        <source>Highest fret:</source>
        <translation>Traste más alto:</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::ShortcutsDialog</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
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
        <translation>STRICT sí/no: mostrar solo acordes que tienen la tónica (1) y marcar una nota del acorde solo en la octava que le da su estructura, no en todas las octavas</translation>
    </message>
    <message>
        <source>Settings could not be saved to %1.</source>
        <translation>No se pudieron guardar los ajustes en %1.</translation>
    </message>
    <message>
        <source>The view has been copied as an image.</source>
        <translation>La vista se ha copiado como imagen.</translation>
    </message>
    <message>
        <source>Edit INI file</source>
        <translation>Editar el archivo INI</translation>
    </message>
    <message>
        <source>No editor is set (PrefEditor)</source>
        <translation>No hay ningún editor configurado (PrefEditor)</translation>
    </message>
    <message>
        <source>The editor &quot;%1&quot; %2</source>
        <translation>El editor «%1» %2</translation>
    </message>
    <message>
        <source>No editor could be started for %1. %2, and the desktop&apos;s handler (%3) %4. Open the file by hand: %5</source>
        <translation>No se pudo iniciar ningún editor para %1. %2, y el programa del escritorio (%3) %4. Abra el archivo a mano: %5</translation>
    </message>
    <message>
        <source>Rescan: %1 cannot be read; the lists are kept as they were.</source>
        <translation>Relectura: no se puede leer %1; las listas quedan como estaban.</translation>
    </message>
    <message>
        <source>Rescan: all entries loaded.</source>
        <translation>Relectura: se cargaron todas las entradas.</translation>
    </message>
    <message>
        <source>1 entry was rejected</source>
        <translation>se rechazó 1 entrada</translation>
    </message>
    <message numerus="yes">
        <source>%n entries were rejected</source>
        <translation>
            <numerusform>se rechazó %n entrada</numerusform>
            <numerusform>se rechazaron %n entradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Rescan: %1; the last: %2.</source>
        <translation>Relectura: %1; la última: %2.</translation>
    </message>
    <message>
        <source>Selection changed: press Calculate (F5)</source>
        <translation>Selección cambiada: pulse Calcular (F5)</translation>
    </message>
    <message>
        <source>Nothing calculated yet: press Calculate (F5)</source>
        <translation>Aún no se ha calculado nada: pulse Calcular (F5)</translation>
    </message>
    <message>
        <source>The MIDI output changes at the next start.</source>
        <translation>La salida MIDI cambia en el próximo inicio.</translation>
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
        <translation>Automática: primer puerto, si no el sintetizador</translation>
    </message>
    <message>
        <source>Built-in synth (the soundfont below)</source>
        <translation>Sintetizador incorporado (el soundfont de abajo)</translation>
    </message>
    <message>
        <source>None: no sound</source>
        <translation>Ninguna: sin sonido</translation>
    </message>
    <message>
        <source>%1 (as the file says)</source>
        <translation>%1 (según el archivo)</translation>
    </message>
    <message>
        <source>the system&apos;s default soundfont</source>
        <translation>soundfont del sistema</translation>
    </message>
    <message>
        <source>Soundfont</source>
        <translation>Soundfont</translation>
    </message>
    <message>
        <source>Soundfonts (*.sf2 *.sf3);;All files (*)</source>
        <translation>Soundfonts (*.sf2 *.sf3);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>fretwise::gui::TOptDialog</name>
    <message>
        <source>%1 (by language): %2</source>
        <translation>%1 (según el idioma): %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
