<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Dialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>The %1 value &quot;%2&quot; is not a whole number from 0 to 255.</source>
        <translation>Der Wert für %1, „%2“, ist keine ganze Zahl von 0 bis 255.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>&amp;Edit list</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>B&amp;rowse</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Such&amp;en</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>End ed&amp;it</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>A&amp;uf</translation>
    </message>
    <message>
        <source>CTRL+Up arrow</source>
        <translation>STRG+Pfeil nach oben</translation>
    </message>
    <message>
        <source>D&amp;own</source>
        <translation>A&amp;b</translation>
    </message>
    <message>
        <source>CTRL+Down arrow</source>
        <translation>STRG+Pfeil nach unten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Si&amp;chern</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Enter, Space or a row&apos;s digit runs the entry; a sublist opens in place of the list</source>
        <translation>Eingabe, Leertaste oder die Ziffer einer Zeile führt den Eintrag aus; eine Unterliste öffnet sich an Stelle der Liste</translation>
    </message>
    <message>
        <source>Row numbers</source>
        <translation>Zeilennummern</translation>
    </message>
    <message>
        <source>A digit key runs the row of that number</source>
        <translation>Eine Zifferntaste führt die Zeile dieser Nummer aus</translation>
    </message>
    <message>
        <source>A click switches whether the window stays open</source>
        <translation>Ein Klick schaltet um, ob das Fenster offen bleibt</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Typing narrows the rows; Enter runs the only one found, Escape closes the search</source>
        <translation>Tippen grenzt die Zeilen ein; Eingabe führt den einzigen Treffer aus, Esc schließt die Suche</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>A program, file or address to run; Enter runs it, Escape closes the box</source>
        <translation>Ein Programm, eine Datei oder Adresse zum Ausführen; Eingabe führt es aus, Esc schließt das Feld</translation>
    </message>
    <message>
        <source>Goes back to the list shown before</source>
        <translation>Geht zur zuvor gezeigten Liste zurück</translation>
    </message>
    <message>
        <source>Goes to the top list</source>
        <translation>Geht zur Hauptliste</translation>
    </message>
    <message>
        <source>Adds a file to the list</source>
        <translation>Fügt der Liste eine Datei hinzu</translation>
    </message>
    <message>
        <source>Shows the settings and the help</source>
        <translation>Zeigt die Einstellungen und die Hilfe</translation>
    </message>
    <message>
        <source>Edit bar</source>
        <translation>Bearbeitungsleiste</translation>
    </message>
    <message>
        <source>Leaves edit mode</source>
        <translation>Verlässt den Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Deletes the selected entry</source>
        <translation>Löscht den gewählten Eintrag</translation>
    </message>
    <message>
        <source>Adds a sublist</source>
        <translation>Legt eine Unterliste an</translation>
    </message>
    <message>
        <source>Saves the list</source>
        <translation>Speichert die Liste</translation>
    </message>
    <message>
        <source>R&amp;un this and stay open (Ctrl+Enter)</source>
        <translation>A&amp;usführen und offen bleiben (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>Open &amp;parent folder (Shift+Enter)</source>
        <translation>Übergeordneten &amp;Ordner öffnen (Umschalt+Eingabe)</translation>
    </message>
    <message>
        <source>&amp;Browse for selected item</source>
        <translation>Nach dem gewählten Eintrag &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Set color</source>
        <translation>Farbe &amp;setzen</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Ins</source>
        <translation>Strg+Einfg</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Shift+Ins</source>
        <translation>Umschalt+Einfg</translation>
    </message>
    <message>
        <source>&amp;Delete (Cut)</source>
        <translation>&amp;Löschen (Ausschneiden)</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Umschalt+Entf</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>&amp;New list</source>
        <translation>&amp;Neue Liste</translation>
    </message>
    <message>
        <source>Edit arguments</source>
        <translation>Argumente bearbeiten</translation>
    </message>
    <message>
        <source>Edit saved list in text editor</source>
        <translation>Gespeicherte Liste im Texteditor bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Refresh FS Search List</source>
        <translation>FS-Suchliste &amp;aktualisieren</translation>
    </message>
    <message>
        <source>Edit List m&amp;ode</source>
        <translation>Listen-Bearbeitungs&amp;modus</translation>
    </message>
    <message>
        <source>Fin&amp;d in preset folders and all lists</source>
        <translation>In festgelegten Ordnern und allen Listen &amp;finden</translation>
    </message>
    <message>
        <source>&amp;Run...</source>
        <translation>&amp;Ausführen...</translation>
    </message>
    <message>
        <source>&amp;myRun...</source>
        <translation>my&amp;Run...</translation>
    </message>
    <message>
        <source>Send to &amp;Pendix</source>
        <translation>An &amp;Pendix senden</translation>
    </message>
    <message>
        <source>S&amp;tay open</source>
        <translation>Geöffnet b&amp;leiben</translation>
    </message>
    <message>
        <source>Stay in tra&amp;y</source>
        <translation>Im Tra&amp;y bleiben</translation>
    </message>
    <message>
        <source>&amp;Always on Top</source>
        <translation>&amp;Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Auto Sho&amp;w/Hide</source>
        <translation>Automatisch &amp;zeigen/verbergen</translation>
    </message>
    <message>
        <source>&amp;Help-Settings</source>
        <translation>&amp;Hilfe-Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Hide/Show Desktop Icons</source>
        <translation>Desktop-Symbole &amp;aus-/einblenden</translation>
    </message>
    <message>
        <source>&amp;Minimize all windows</source>
        <translation>Alle Fenster &amp;minimieren</translation>
    </message>
    <message>
        <source>Hi&amp;de Icons and minimize windows</source>
        <translation>Symbole ausblen&amp;den und Fenster minimieren</translation>
    </message>
    <message>
        <source>&amp;Lock session</source>
        <translation>Sitzung &amp;sperren</translation>
    </message>
    <message>
        <source>S&amp;ideBar</source>
        <translation>Se&amp;itenleiste</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read, so it is not written over: changed settings last until the program ends.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden und wird darum nicht überschrieben: geänderte Einstellungen gelten, bis das Programm endet.</translation>
    </message>
    <message>
        <source>Could not save the settings file %1<byte value="xd"/>
%2</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gespeichert werden<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The desktop icons could not be shown again.</source>
        <translation>Die Desktop-Symbole konnten nicht wieder eingeblendet werden.</translation>
    </message>
    <message>
        <source>Brennomix cannot hide the icons of this desktop.</source>
        <translation>Brennomix kann die Symbole dieses Desktops nicht ausblenden.</translation>
    </message>
    <message>
        <source>The session could not be locked.</source>
        <translation>Die Sitzung konnte nicht gesperrt werden.</translation>
    </message>
    <message>
        <source>The editor &quot;%1&quot; cannot be started: its command line names no program or leaves a quote open.</source>
        <translation>Der Editor „%1“ kann nicht gestartet werden: seine Befehlszeile nennt kein Programm oder lässt ein Anführungszeichen offen.</translation>
    </message>
    <message>
        <source>List not saved. Save now?</source>
        <translation>Liste nicht gespeichert. Jetzt speichern?</translation>
    </message>
    <message>
        <source>CHECKING IF ENTRIES ARE VALID</source>
        <translation>EINTRÄGE WERDEN GEPRÜFT</translation>
    </message>
    <message>
        <source>IF ENTRY STARTS WITH &apos; ! &apos; THIS MEANS IT IS NOT VALID.</source>
        <translation>EIN EINTRAG, DER MIT &apos; ! &apos; BEGINNT, IST UNGÜLTIG.</translation>
    </message>
    <message>
        <source>Stays open after a run</source>
        <translation>Bleibt nach dem Ausführen offen</translation>
    </message>
    <message>
        <source>Waits in the tray after a run</source>
        <translation>Wartet nach dem Ausführen im Tray</translation>
    </message>
    <message>
        <source>Closes after a run</source>
        <translation>Schließt nach dem Ausführen</translation>
    </message>
    <message>
        <source>Could not run &quot;%1&quot;: there is no file &quot;%2&quot;, and no program of that name on PATH.</source>
        <translation>„%1“ konnte nicht ausgeführt werden: es gibt keine Datei „%2“ und kein Programm dieses Namens im PATH.</translation>
    </message>
    <message>
        <source>Pendix is not installed: there is no program &quot;Pendix&quot; in the program folder or on PATH.</source>
        <translation>Pendix ist nicht installiert: es gibt kein Programm „Pendix“ im Programmordner oder im PATH.</translation>
    </message>
    <message>
        <source>Brennomix (%1 items found.)</source>
        <translation>Brennomix (%1 Einträge gefunden.)</translation>
    </message>
    <message>
        <source>Brennomix (Scanning...)</source>
        <translation>Brennomix (Durchsuche...)</translation>
    </message>
    <message>
        <source>The FS search list could not be saved to %1<byte value="xd"/>
%2<byte value="xd"/>
The list saved before stays for the next start; until then the new one is searched.</source>
        <translation>Die FS-Suchliste konnte nicht in %1 gespeichert werden<byte value="xd"/>
%2<byte value="xd"/>
Die zuvor gespeicherte Liste bleibt für den nächsten Start; bis dahin wird die neue durchsucht.</translation>
    </message>
    <message>
        <source>Brennomix (Loading...)</source>
        <translation>Brennomix (Lade...)</translation>
    </message>
    <message>
        <source>You have chosen the /install option.<byte value="xd"/>
This will place a shortcut to Brennomix in the desktop&apos;s menu.<byte value="xd"/>
Select a keyboard shortcut so you can call the program quickly<byte value="xd"/>
examples:<byte value="xd"/>
CTRL+ALT+A, CTRL+A, CTRL+SHIFT+A, ALT+A.</source>
        <translation>Sie haben die Option /install gewählt.<byte value="xd"/>
Damit wird ein Eintrag für Brennomix im Menü des Desktops angelegt.<byte value="xd"/>
Wählen Sie ein Tastenkürzel, um das Programm schnell aufzurufen<byte value="xd"/>
Beispiele:<byte value="xd"/>
CTRL+ALT+A, CTRL+A, CTRL+SHIFT+A, ALT+A.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a keyboard shortcut. Use one or more of CTRL, ALT and SHIFT with a key, for example CTRL+ALT+A.</source>
        <translation>„%1“ ist kein Tastenkürzel. Verwenden Sie CTRL, ALT oder SHIFT (auch mehrere) mit einer Taste, zum Beispiel CTRL+ALT+A.</translation>
    </message>
    <message>
        <source>Could not create the shortcut %1<byte value="xd"/>
%2</source>
        <translation>Der Eintrag %1 konnte nicht angelegt werden<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Shortcut created</source>
        <translation>Eintrag angelegt</translation>
    </message>
    <message>
        <source>Shortcut (%1) already taken by another application</source>
        <translation>Tastenkürzel (%1) wird bereits von einer anderen Anwendung verwendet</translation>
    </message>
    <message>
        <source>Right click to open list in the text editor</source>
        <translation>Rechtsklick öffnet die Liste im Texteditor</translation>
    </message>
    <message>
        <source>Click to start FileSystem (FS) search</source>
        <translation>Klick startet die Dateisystem-Suche (FS)</translation>
    </message>
    <message>
        <source>This desktop has no notification area, so Brennomix has no tray icon.</source>
        <translation>Dieser Desktop hat keinen Benachrichtigungsbereich, darum hat Brennomix kein Symbol im Tray.</translation>
    </message>
    <message>
        <source>The hotkey (%1) cannot be used on this desktop. To call Brennomix with a key, bind one to the command &quot;%2&quot; in the desktop&apos;s keyboard settings.</source>
        <translation>Der Hotkey (%1) kann auf diesem Desktop nicht verwendet werden. Um Brennomix mit einer Taste aufzurufen, legen Sie in den Tastatureinstellungen des Desktops eine Taste auf den Befehl „%2“.</translation>
    </message>
    <message>
        <source>click its tray icon</source>
        <translation>klicken Sie auf sein Symbol im Tray</translation>
    </message>
    <message>
        <source>press %1</source>
        <translation>drücken Sie %1</translation>
    </message>
    <message>
        <source>start Brennomix again</source>
        <translation>starten Sie Brennomix erneut</translation>
    </message>
    <message>
        <source>Brennomix keeps running hidden; %1 to bring it back.</source>
        <translation>Brennomix läuft verborgen weiter; um es zurückzuholen, %1.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Hotkey (%1) already taken by another application</source>
        <translation>Hotkey (%1) wird bereits von einer anderen Anwendung verwendet</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Set &amp;Hotkey</source>
        <translation>&amp;Hotkey setzen</translation>
    </message>
    <message>
        <source>&amp;Make menu shortcut</source>
        <translation>&amp;Menüeintrag anlegen</translation>
    </message>
    <message>
        <source>Add &amp;path to FS search</source>
        <translation>&amp;Pfad zur FS-Suche</translation>
    </message>
    <message>
        <source>Manual &amp;edit of .cfg</source>
        <translation>.cfg &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Start at login</source>
        <translation>&amp;Autostart</translation>
    </message>
    <message>
        <source>&amp;Window under mouse</source>
        <translation>&amp;Fenster unter der Maus</translation>
    </message>
    <message>
        <source>H&amp;over select</source>
        <translation>H&amp;over-Wahl</translation>
    </message>
    <message>
        <source>Hi&amp;de when called (if visible)</source>
        <translation>Bei Aufruf &amp;verbergen</translation>
    </message>
    <message>
        <source>&amp;Use Page Up/Down as arrows</source>
        <translation>Bild auf/ab wie Pfeil&amp;tasten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>SideBar Position:</source>
        <translation>Seitenleiste:</translation>
    </message>
    <message>
        <source>Quick Search</source>
        <translation>Schnellsuche</translation>
    </message>
    <message>
        <source>Auto Show/Hide</source>
        <translation>Auto-Einblenden</translation>
    </message>
    <message>
        <source>Get latest verion</source>
        <translation>Neueste Version holen</translation>
    </message>
    <message>
        <source>The letter you choose will activate Brennomix when it is resident in the system tray.<byte value="xd"/>
Select a letter so you can call the program quickly<byte value="xd"/>
Cancel removes HotKey!</source>
        <translation>Der gewählte Buchstabe ruft Brennomix auf, wenn es im Tray wartet.<byte value="xd"/>
Wählen Sie einen Buchstaben, um das Programm schnell aufzurufen<byte value="xd"/>
Abbrechen entfernt den Hotkey!</translation>
    </message>
    <message>
        <source>Only one letter or number please.</source>
        <translation>Bitte nur einen Buchstaben oder eine Ziffer.</translation>
    </message>
    <message>
        <source>There is no key for &quot;%1&quot; on this keyboard. Choose another letter or number.</source>
        <translation>Diese Tastatur hat keine Taste für „%1“. Wählen Sie einen anderen Buchstaben oder eine andere Ziffer.</translation>
    </message>
    <message>
        <source>New shortcut (%1) set.</source>
        <translation>Neues Tastenkürzel (%1) gesetzt.</translation>
    </message>
    <message>
        <source>Add path to FS search</source>
        <translation>Pfad zur FS-Suche hinzufügen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be searched: the settings file separates folders with &quot;;&quot;, so a folder whose name holds one cannot be added.</source>
        <translation>„%1“ kann nicht durchsucht werden: die Einstellungsdatei trennt Ordner mit „;“, darum kann ein Ordner, dessen Name eines enthält, nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; added.</source>
        <translation>„%1“ hinzugefügt.</translation>
    </message>
    <message>
        <source>Press OK after you save and close the configuration, so it can be reloaded.</source>
        <translation>Drücken Sie OK, nachdem Sie die Konfiguration gespeichert und geschlossen haben, damit sie neu geladen wird.</translation>
    </message>
    <message>
        <source>Could not create the autostart entry %1<byte value="xd"/>
%2</source>
        <translation>Der Autostart-Eintrag %1 konnte nicht angelegt werden<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Could not remove the autostart entry %1</source>
        <translation>Der Autostart-Eintrag %1 konnte nicht entfernt werden</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Brennomix could not set up the link between its copies (%1).<byte value="xd"/>
This copy runs on its own: starting Brennomix again opens another copy instead of calling this one.</source>
        <translation>Brennomix konnte die Verbindung zwischen seinen Kopien nicht einrichten (%1).<byte value="xd"/>
Diese Kopie läuft für sich: ein erneuter Start von Brennomix öffnet eine weitere Kopie, statt diese aufzurufen.</translation>
    </message>
</context>
<context>
    <name>LinuxPlatform</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not start &quot;%1&quot;: the folder &quot;%2&quot; does not exist.</source>
        <translation>„%1“ konnte nicht gestartet werden: der Ordner „%2“ existiert nicht.</translation>
    </message>
    <message>
        <source>Could not start &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The Exec line of &quot;%1&quot; has an unclosed quote.</source>
        <translation>Die Exec-Zeile von „%1“ hat ein nicht geschlossenes Anführungszeichen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no program to start.</source>
        <translation>„%1“ nennt kein Programm zum Starten.</translation>
    </message>
    <message>
        <source>No terminal emulator is installed to run &quot;%1&quot;.</source>
        <translation>Kein Terminal-Emulator ist installiert, um „%1“ auszuführen.</translation>
    </message>
    <message>
        <source>neither xdg-open nor gio is on PATH</source>
        <translation>weder xdg-open noch gio ist im PATH</translation>
    </message>
    <message>
        <source>, and no web browser was found ($BROWSER, %1)</source>
        <translation>, und kein Webbrowser wurde gefunden ($BROWSER, %1)</translation>
    </message>
    <message>
        <source>There is no program to open &quot;%1&quot;: %2.</source>
        <translation>Es gibt kein Programm, um „%1“ zu öffnen: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no address.</source>
        <translation>„%1“ enthält keine Adresse.</translation>
    </message>
    <message>
        <source>Could not find the program &quot;%1&quot;.</source>
        <translation>Das Programm „%1“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>ListDocument</name>
    <message>
        <source>No list file</source>
        <translation>Keine Listendatei</translation>
    </message>
    <message>
        <source>The list could not be read, so saving would replace what it holds</source>
        <translation>Die Liste konnte nicht gelesen werden, Speichern würde ihren Inhalt ersetzen</translation>
    </message>
    <message>
        <source>The list file was changed by another program</source>
        <translation>Die Listendatei wurde von einem anderen Programm geändert</translation>
    </message>
</context>
<context>
    <name>ListEditor</name>
    <message>
        <source>Error. Couldn&apos;t add item.</source>
        <translation>Fehler. Eintrag konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Shortcut detected! You can resolve it to its original file or just use the shortcut.<byte value="xd"/>
If you move or delete the shortcut later, Brennomix will not be able to find it.<byte value="xd"/>
Resolve Shortcut?</source>
        <translation>Verknüpfung erkannt! Sie können sie zu ihrer Originaldatei auflösen oder die Verknüpfung selbst verwenden.<byte value="xd"/>
Wenn Sie die Verknüpfung später verschieben oder löschen, kann Brennomix sie nicht mehr finden.<byte value="xd"/>
Verknüpfung auflösen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a list.<byte value="xd"/>
A list name may not contain &quot;/&quot; or a NUL character, and needs a name before its extension.</source>
        <translation>„%1“ kann nicht der Name einer Liste sein.<byte value="xd"/>
Ein Listenname darf weder „/“ noch ein NUL-Zeichen enthalten und braucht einen Namen vor seiner Endung.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: the list file could not be read (%3).</source>
        <translation>%1 „%2“: die Listendatei konnte nicht gelesen werden (%3).</translation>
    </message>
    <message>
        <source>Could not save file</source>
        <translation>Datei konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Could not save file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Item selected is not valid.</source>
        <translation>Der gewählte Eintrag ist ungültig.</translation>
    </message>
    <message>
        <source>name for new sublist?</source>
        <translation>Name der neuen Unterliste?</translation>
    </message>
    <message>
        <source>Could not create the list file &quot;%1&quot;.</source>
        <translation>Die Listendatei „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>There is a list &quot;%1&quot; already. The entry keeps its name, and both lists stay as they are.</source>
        <translation>Es gibt bereits eine Liste „%1“. Der Eintrag behält seinen Namen, und beide Listen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Could not rename the list file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Die Listendatei „%1“ konnte nicht in „%2“ umbenannt werden.</translation>
    </message>
    <message>
        <source>input arguments</source>
        <translation>Argumente eingeben</translation>
    </message>
    <message>
        <source>Clear arguments?</source>
        <translation>Argumente löschen?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Could not add an entry to</source>
        <translation>Kein Eintrag konnte hinzugefügt werden zu</translation>
    </message>
    <message>
        <source>Look for: %1</source>
        <translation>Suchen nach: %1</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; was removed or can no longer be read since Brennomix read it.<byte value="xd"/>
<byte value="xd"/>
Yes: write the list as it is here in its place.<byte value="xd"/>
No: show the file as it is now and drop the changes made here.</source>
        <translation>Die Listendatei „%1“ wurde entfernt oder kann nicht mehr gelesen werden, seit Brennomix sie gelesen hat.<byte value="xd"/>
<byte value="xd"/>
Ja: die Liste, wie sie hier ist, an ihrer Stelle schreiben.<byte value="xd"/>
Nein: die Datei zeigen, wie sie jetzt ist, und die hier gemachten Änderungen verwerfen.</translation>
    </message>
    <message>
        <source>An entry was changed here and by another program in the list file &quot;%1&quot;.<byte value="xd"/>
<byte value="xd"/>
Here: %2<byte value="xd"/>
The other program: %3<byte value="xd"/>
<byte value="xd"/>
Yes: keep both, the one changed here first.<byte value="xd"/>
No: keep only the one changed here.</source>
        <translation>Ein Eintrag wurde hier und von einem anderen Programm in der Listendatei „%1“ geändert.<byte value="xd"/>
<byte value="xd"/>
Hier: %2<byte value="xd"/>
Das andere Programm: %3<byte value="xd"/>
<byte value="xd"/>
Ja: beide behalten, den hier geänderten zuerst.<byte value="xd"/>
Nein: nur den hier geänderten behalten.</translation>
    </message>
    <message>
        <source>An entry removed here was changed by another program in the list file &quot;%1&quot;.<byte value="xd"/>
<byte value="xd"/>
The other program: %2<byte value="xd"/>
<byte value="xd"/>
Yes: keep it as the other program changed it.<byte value="xd"/>
No: remove it.</source>
        <translation>Ein hier entfernter Eintrag wurde von einem anderen Programm in der Listendatei „%1“ geändert.<byte value="xd"/>
<byte value="xd"/>
Das andere Programm: %2<byte value="xd"/>
<byte value="xd"/>
Ja: ihn so behalten, wie das andere Programm ihn geändert hat.<byte value="xd"/>
Nein: ihn entfernen.</translation>
    </message>
    <message>
        <source>An entry changed here was removed by another program from the list file &quot;%1&quot;.<byte value="xd"/>
<byte value="xd"/>
Here: %2<byte value="xd"/>
<byte value="xd"/>
Yes: keep it as changed here.<byte value="xd"/>
No: remove it.</source>
        <translation>Ein hier geänderter Eintrag wurde von einem anderen Programm aus der Listendatei „%1“ entfernt.<byte value="xd"/>
<byte value="xd"/>
Hier: %2<byte value="xd"/>
<byte value="xd"/>
Ja: ihn so behalten, wie er hier geändert wurde.<byte value="xd"/>
Nein: ihn entfernen.</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>RGB colors</source>
        <translation>RGB-Farben</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>%1. %2, sublist</source>
        <translation>%1. %2, Unterliste</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Opens the list in place of this one</source>
        <translation>Öffnet die Liste an Stelle dieser</translation>
    </message>
    <message>
        <source>Runs %1</source>
        <translation>Führt %1 aus</translation>
    </message>
</context>
<context>
    <name>ListOpener</name>
    <message>
        <source>Not a valid list name: &quot;%1&quot;<byte value="xd"/>
A list name may not contain &quot;/&quot; or a NUL character.</source>
        <translation>Kein gültiger Listenname: „%1“<byte value="xd"/>
Ein Listenname darf weder „/“ noch ein NUL-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>New list? Trying to create it.</source>
        <translation>Neue Liste? Sie wird angelegt.</translation>
    </message>
    <message>
        <source>Could not read the list file &quot;%1&quot;: %2<byte value="xd"/>
The list is shown empty and cannot be changed or saved.</source>
        <translation>Die Listendatei „%1“ konnte nicht gelesen werden: %2<byte value="xd"/>
Die Liste wird leer gezeigt und kann weder geändert noch gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Brennomix sidebar</source>
        <translation>Brennomix-Seitenleiste</translation>
    </message>
</context>
<context>
    <name>editrules</name>
    <message>
        <source>This file cannot be added: its name holds a tab or a line break, which a list cannot store.

</source>
        <translation>Diese Datei kann nicht hinzugefügt werden: ihr Name enthält einen Tabulator oder Zeilenumbruch, den eine Liste nicht speichern kann.

</translation>
    </message>
</context>
<context>
    <name>entryrules</name>
    <message>
        <source>Launching  %1</source>
        <translation>Starte  %1</translation>
    </message>
    <message>
        <source>Check path:<byte value="xd"/>
 %1<byte value="xd"/>
and name:<byte value="xd"/>
 %2</source>
        <translation>Prüfen Sie den Pfad:<byte value="xd"/>
 %1<byte value="xd"/>
und den Namen:<byte value="xd"/>
 %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Look for it now?</source>
        <translation><byte value="xd"/>
Jetzt danach suchen?</translation>
    </message>
    <message>
        <source>Task not found.</source>
        <translation>Aufgabe nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>fsindex</name>
    <message>
        <source>Its folder could not be made</source>
        <translation>Ihr Ordner konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>helptext</name>
    <message>
        <source>Brennomix version:</source>
        <translation>Brennomix Version:</translation>
    </message>
    <message>
        <source>    Latest version at </source>
        <translation>    Neueste Version unter </translation>
    </message>
    <message>
        <source>Add files by draging and droping them on the list or by clicking the Browse button.</source>
        <translation>Dateien fügen Sie hinzu, indem Sie sie auf die Liste ziehen oder auf die Schaltfläche „Datei“ klicken.</translation>
    </message>
    <message>
        <source>Click New (in &apos;Edit List&apos; mode) to add a sublist.</source>
        <translation>Klicken Sie auf „Neu“ (im Bearbeitungsmodus), um eine Unterliste anzulegen.</translation>
    </message>
    <message>
        <source>If you want to edit manually, right click on &apos;Edit List&apos; to edit the current loaded list in the text editor, </source>
        <translation>Zum Bearbeiten von Hand klicken Sie mit rechts auf „Ändern“, um die geladene Liste im Texteditor zu bearbeiten, </translation>
    </message>
    <message>
        <source>  syntax is: Title &lt;tab&gt; filename &lt;tab&gt; path &lt;tab&gt; arguments &lt;tab&gt; RGB color &lt;tab&gt; bold</source>
        <translation>  Aufbau: Titel &lt;Tab&gt; Dateiname &lt;Tab&gt; Pfad &lt;Tab&gt; Argumente &lt;Tab&gt; RGB-Farbe &lt;Tab&gt; fett</translation>
    </message>
    <message>
        <source>Left click to run an item.</source>
        <translation>Linksklick führt einen Eintrag aus.</translation>
    </message>
    <message>
        <source> Hold control key to run multiple items.</source>
        <translation> Mit gedrückter Strg-Taste führen Sie mehrere Einträge aus.</translation>
    </message>
    <message>
        <source>Type items name to autoselect it</source>
        <translation>Tippen Sie den Namen eines Eintrags, um ihn zu wählen</translation>
    </message>
    <message>
        <source>Hold control key and type letters to search all lists and the indexed files (with &apos;Quick Search&apos; on: the loaded list).</source>
        <translation>Halten Sie Strg und tippen Sie Buchstaben, um alle Listen und die indizierten Dateien zu durchsuchen (mit „Schnellsuche“: die geladene Liste).</translation>
    </message>
    <message>
        <source>Press keyboard number 0-9 to run item or </source>
        <translation>Drücken Sie eine Ziffer 0-9, um einen Eintrag auszuführen, oder </translation>
    </message>
    <message>
        <source>press space or enter to run selected item.</source>
        <translation>Leertaste oder Eingabe, um den gewählten Eintrag auszuführen.</translation>
    </message>
    <message>
        <source>Press ` or Backspace (or keypad - or .) to go to top list.</source>
        <translation>Drücken Sie ` oder Rücktaste (oder - bzw. , auf dem Ziffernblock), um zur Hauptliste zu gehen.</translation>
    </message>
    <message>
        <source>Press Escape or * to exit.</source>
        <translation>Drücken Sie Esc oder *, um zu schließen.</translation>
    </message>
    <message>
        <source>Hold Shift key when clicking an item to open its parent folder.</source>
        <translation>Halten Sie Umschalt beim Klick auf einen Eintrag, um seinen übergeordneten Ordner zu öffnen.</translation>
    </message>
    <message>
        <source>Right click (keyboard:F3) to search the desktop, the desktop&apos;s menu, Documents and all lists. </source>
        <translation>Rechtsklick (Tastatur: F3) durchsucht den Desktop, das Menü des Desktops, die Dokumente und alle Listen. </translation>
    </message>
    <message>
        <source>   (FS Search: File System Search)</source>
        <translation>   (FS-Suche: Dateisystem-Suche)</translation>
    </message>
    <message>
        <source>   Default search paths for &apos;FS Search&apos; are:</source>
        <translation>   Standard-Suchpfade der „FS-Suche“ sind:</translation>
    </message>
    <message>
        <source>the desktop, documents and the desktop&apos;s menu, </source>
        <translation>der Desktop, die Dokumente und das Menü des Desktops, </translation>
    </message>
    <message>
        <source>   you can add your own folders in FS search by pressing the &apos;Add path to FS search&apos; button</source>
        <translation>   eigene Ordner fügen Sie der FS-Suche mit der Schaltfläche „Pfad zur FS-Suche“</translation>
    </message>
    <message>
        <source>   above.</source>
        <translation>   oben hinzu.</translation>
    </message>
    <message>
        <source>   Use menu or right click the Help button to copy the selected item, </source>
        <translation>   Mit dem Menü oder einem Rechtsklick auf „Hilfe“ kopieren Sie den gewählten Eintrag, </translation>
    </message>
    <message>
        <source>   and when you are in a list use menu to paste the item in that list.</source>
        <translation>   und in einer Liste fügen Sie ihn mit dem Menü in diese Liste ein.</translation>
    </message>
    <message>
        <source>Command line arguments:</source>
        <translation>Befehlszeilen-Argumente:</translation>
    </message>
    <message>
        <source>   /resident (makes program stick to the tray.)</source>
        <translation>   /resident (das Programm bleibt im Tray.)</translation>
    </message>
    <message>
        <source>   /install (makes a shortcut in the desktop&apos;s menu along with a keyboard shortcut.)</source>
        <translation>   /install (legt einen Eintrag im Menü des Desktops samt Tastenkürzel an.)</translation>
    </message>
    <message>
        <source>   /quit (quits running instance)</source>
        <translation>   /quit (beendet die laufende Kopie)</translation>
    </message>
    <message>
        <source>   /lock (locks the session, like pressing Super+L)</source>
        <translation>   /lock (sperrt die Sitzung, wie Super+L)</translation>
    </message>
    <message>
        <source>   /search (go to FS search)</source>
        <translation>   /search (zur FS-Suche)</translation>
    </message>
    <message>
        <source>   /rescan (refreshes the cached filesystem scan.)</source>
        <translation>   /rescan (erneuert den gespeicherten Dateisystem-Index.)</translation>
    </message>
    <message>
        <source>   /123 (Simulates selecting items 1 then 2 and then 3 from the lists)</source>
        <translation>   /123 (wählt nacheinander die Einträge 1, 2 und 3 der Listen)</translation>
    </message>
    <message>
        <source>   mtools (opens a list you have made (named mTools.ini))</source>
        <translation>   mtools (öffnet eine selbst angelegte Liste (namens mTools.ini))</translation>
    </message>
    <message>
        <source>Other keyboard shortcuts:</source>
        <translation>Weitere Tastenkürzel:</translation>
    </message>
    <message>
        <source> Ctrl+Space All list search.</source>
        <translation> Strg+Leertaste Suche in allen Listen.</translation>
    </message>
    <message>
        <source> F3 (or ctrl+alt+f) File system search.</source>
        <translation> F3 (oder Strg+Alt+F) Dateisystem-Suche.</translation>
    </message>
    <message>
        <source> F4 Change items color in the list.</source>
        <translation> F4 Farbe des Eintrags in der Liste ändern.</translation>
    </message>
    <message>
        <source> F5 or alt+a Make the list stay open (so you can click many items)</source>
        <translation> F5 oder Alt+A Liste bleibt offen (um viele Einträge anzuklicken)</translation>
    </message>
    <message>
        <source> F6 Rename the selected items title.</source>
        <translation> F6 Titel des gewählten Eintrags umbenennen.</translation>
    </message>
    <message>
        <source> F7 or alt+s Make program resident in tray.</source>
        <translation> F7 oder Alt+S Programm bleibt im Tray.</translation>
    </message>
    <message>
        <source> F8 Toggle &apos;Edit List&apos; mode.</source>
        <translation> F8 Bearbeitungsmodus ein/aus.</translation>
    </message>
    <message>
        <source> F9 Edit the arguments for the selected entry.</source>
        <translation> F9 Argumente des gewählten Eintrags bearbeiten.</translation>
    </message>
    <message>
        <source> F10 Bring up popup menu.</source>
        <translation> F10 Kontextmenü öffnen.</translation>
    </message>
    <message>
        <source> F11 Toggle &apos;Always on Top&apos; feature.</source>
        <translation> F11 „Immer im Vordergrund“ ein/aus.</translation>
    </message>
    <message>
        <source> Ctrl+alt+s Save list.</source>
        <translation> Strg+Alt+S Liste speichern.</translation>
    </message>
    <message>
        <source> Ctrl+F8 Check if items in list are valid.</source>
        <translation> Strg+F8 Einträge der Liste auf Gültigkeit prüfen.</translation>
    </message>
    <message>
        <source> Ctrl+TAB or ctrl+shift+tab Opens the desktop&apos;s Run dialog</source>
        <translation> Strg+Tab oder Strg+Umschalt+Tab öffnet den Ausführen-Dialog des Desktops</translation>
    </message>
    <message>
        <source> Ctrl+` or ctrl+shift+` Opens an alternate Run dialog</source>
        <translation> Strg+` oder Strg+Umschalt+` öffnet einen eigenen Ausführen-Dialog</translation>
    </message>
    <message>
        <source>Latest version: </source>
        <translation>Neueste Version: </translation>
    </message>
</context>
<context>
    <name>starttime</name>
    <message>
        <source>System start time: %1</source>
        <translation>Systemstart: %1</translation>
    </message>
    <message>
        <source> (before %1 minutes)</source>
        <translation> (vor %1 Minuten)</translation>
    </message>
</context>
<context>
    <name>textfile</name>
    <message>
        <source>Not a plain file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
</context>
</TS>
