<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="find.regexInvalid">
        <source>find.regexInvalid</source>
        <translation>Invalid regular expression</translation>
    </message>
    <message id="find.matchCount %lld %lld">
        <source>find.matchCount %lld %lld</source>
        <translation>%lld of %lld</translation>
    </message>
    <message id="find.noResults">
        <source>find.noResults</source>
        <translation>No results</translation>
    </message>
    <message id="find.replaced %lld">
        <source>find.replaced %lld</source>
        <translation>%lld replaced</translation>
    </message>
    <message id="find.searchPlaceholder">
        <source>find.searchPlaceholder</source>
        <translation>Find</translation>
    </message>
    <message id="find.replacePlaceholder">
        <source>find.replacePlaceholder</source>
        <translation>Replace with</translation>
    </message>
    <message id="find.caseSensitive">
        <source>find.caseSensitive</source>
        <translation>Match case</translation>
    </message>
    <message id="find.wholeWord">
        <source>find.wholeWord</source>
        <translation>Whole word</translation>
    </message>
    <message id="find.regex">
        <source>find.regex</source>
        <translation>Regular expression</translation>
    </message>
    <message id="find.scopeHelp">
        <source>find.scopeHelp</source>
        <translation>Lines to search</translation>
    </message>
    <message id="find.prevResult">
        <source>find.prevResult</source>
        <translation>Previous result</translation>
    </message>
    <message id="find.nextResult">
        <source>find.nextResult</source>
        <translation>Next result</translation>
    </message>
    <message id="find.replaceToggle">
        <source>find.replaceToggle</source>
        <translation>Show or hide replace</translation>
    </message>
    <message id="find.close">
        <source>find.close</source>
        <translation>Close find</translation>
    </message>
    <message id="find.replace">
        <source>find.replace</source>
        <translation>Replace</translation>
    </message>
    <message id="find.replaceAll">
        <source>find.replaceAll</source>
        <translation>Replace All</translation>
    </message>
    <message id="find.replaceAndNext">
        <source>find.replaceAndNext</source>
        <translation>Replace and go to the next</translation>
    </message>
    <message id="find.replaceAllHelp">
        <source>find.replaceAllHelp</source>
        <translation>Replace every match</translation>
    </message>
    <message id="find.quickFixes">
        <source>find.quickFixes</source>
        <translation>Quick fixes</translation>
    </message>
    <message id="find.status">
        <source>find.status</source>
        <translation>Search status</translation>
    </message>
    <message id="find.fieldLabel">
        <source>find.fieldLabel</source>
        <translation>Searched field</translation>
    </message>
    <message id="quickfix.doubleSpaces">
        <source>quickfix.doubleSpaces</source>
        <translation>Double spaces → single</translation>
    </message>
    <message id="quickfix.ellipsis">
        <source>quickfix.ellipsis</source>
        <translation>... → …</translation>
    </message>
    <message id="quickfix.frenchQuotes">
        <source>quickfix.frenchQuotes</source>
        <translation>« » → &quot;</translation>
    </message>
    <message id="quickfix.trailingSpaces">
        <source>quickfix.trailingSpaces</source>
        <translation>Trailing spaces</translation>
    </message>
    <message id="quickfix.cedilla">
        <source>quickfix.cedilla</source>
        <translation>Ca → Ça</translation>
    </message>
    <message id="quickfix.cedillaUpper">
        <source>quickfix.cedillaUpper</source>
        <translation>CA → ÇA</translation>
    </message>
    <message id="undo.replace">
        <source>undo.replace</source>
        <translation>Replace</translation>
    </message>
    <message id="undo.replaceAll">
        <source>undo.replaceAll</source>
        <translation>Replace All</translation>
    </message>
    <message id="notification.replacedOne">
        <source>notification.replacedOne</source>
        <translation>1 match replaced</translation>
    </message>
    <message id="notification.replacedMany %lld">
        <source>notification.replacedMany %lld</source>
        <translation>%lld matches replaced</translation>
    </message>
    <message id="undo.addLine">
        <source>undo.addLine</source>
        <translation>Add Line</translation>
    </message>
    <message id="undo.removeLine">
        <source>undo.removeLine</source>
        <translation>Remove Line</translation>
    </message>
    <message id="undo.editStartTime">
        <source>undo.editStartTime</source>
        <translation>Edit In Time</translation>
    </message>
    <message id="undo.editEndTime">
        <source>undo.editEndTime</source>
        <translation>Edit Out Time</translation>
    </message>
    <message id="subtitle.setToPlayhead">
        <source>subtitle.setToPlayhead</source>
        <translation>Set to playhead</translation>
    </message>
    <message id="subtitle.swapLines">
        <source>subtitle.swapLines</source>
        <translation>Swap lines 1 and 2</translation>
    </message>
    <message id="accessibility.italic">
        <source>accessibility.italic</source>
        <translation>Italic</translation>
    </message>
    <message id="accessibility.inTime">
        <source>accessibility.inTime</source>
        <translation>In time</translation>
    </message>
    <message id="accessibility.outTime">
        <source>accessibility.outTime</source>
        <translation>Out time</translation>
    </message>
    <message id="accessibility.line %lld">
        <source>accessibility.line %lld</source>
        <translation>Line %lld</translation>
    </message>
    <message id="accessibility.removeLine %lld">
        <source>accessibility.removeLine %lld</source>
        <translation>Remove line %lld</translation>
    </message>
    <message id="accessibility.subtitleNumber">
        <source>accessibility.subtitleNumber</source>
        <translation>Subtitle number</translation>
    </message>
    <message id="accessibility.statistics">
        <source>accessibility.statistics</source>
        <translation>Duration, reading speed and characters</translation>
    </message>
    <message id="accessibility.characterGauge">
        <source>accessibility.characterGauge</source>
        <translation>Character gauge</translation>
    </message>
    <message id="accessibility.subtitleCard %lld">
        <source>accessibility.subtitleCard %lld</source>
        <translation>Subtitle %lld</translation>
    </message>
    <message id="accessibility.speaker">
        <source>accessibility.speaker</source>
        <translation>Speaker</translation>
    </message>
    <message id="I">
        <source>I</source>
        <translation>I</translation>
    </message>
    <message id="·">
        <source>·</source>
        <translation>·</translation>
    </message>
    <message id="%lld car.">
        <source>%lld car.</source>
        <translation>%lld chars</translation>
    </message>
    <message id="L%lld">
        <source>L%lld</source>
        <translation>L%lld</translation>
    </message>
    <message id="Ajouter une ligne">
        <source>Ajouter une ligne</source>
        <translation>Add a line</translation>
    </message>
</context>
</TS>
