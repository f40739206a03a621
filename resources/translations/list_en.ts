<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="notification.noIssuesFound">
        <source>notification.noIssuesFound</source>
        <translation>No issues found</translation>
    </message>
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
    <message id="find.searching">
        <source>find.searching</source>
        <translation>Searching…</translation>
    </message>
    <message id="find.matchCountMore %lld %lld">
        <source>find.matchCountMore %lld %lld</source>
        <translation>%lld of %lld+</translation>
    </message>
    <message id="find.givenUp">
        <source>find.givenUp</source>
        <translation>Search given up: pattern too complex</translation>
    </message>
    <message id="find.givenUpAfter %lld %lld">
        <source>find.givenUpAfter %lld %lld</source>
        <translation>%lld of %lld, then given up: pattern too complex</translation>
    </message>
    <message id="find.stopped">
        <source>find.stopped</source>
        <translation>Search stopped: pattern too costly</translation>
    </message>
    <message id="find.stoppedAfter %lld %lld">
        <source>find.stoppedAfter %lld %lld</source>
        <translation>%lld of %lld, then stopped: pattern too costly</translation>
    </message>
    <message id="find.replacing">
        <source>find.replacing</source>
        <translation>Replacing…</translation>
    </message>
    <message id="find.replaceStopped">
        <source>find.replaceStopped</source>
        <translation>Replace All stopped: pattern too complex, nothing replaced</translation>
    </message>
    <message id="find.replaceTooCostly">
        <source>find.replaceTooCostly</source>
        <translation>Replace All stopped: pattern too costly, nothing replaced</translation>
    </message>
    <message id="find.replaceTooLarge">
        <source>find.replaceTooLarge</source>
        <translation>Replace All stopped: the text would grow too large, nothing replaced</translation>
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
    <message id="undo.topPosition">
        <source>undo.topPosition</source>
        <translation>Top/Bottom Position</translation>
    </message>
    <message id="undo.textColor">
        <source>undo.textColor</source>
        <translation>Text Colour</translation>
    </message>
    <message id="undo.note">
        <source>undo.note</source>
        <translation>Note</translation>
    </message>
    <message id="undo.alignment">
        <source>undo.alignment</source>
        <translation>Alignment</translation>
    </message>
    <message id="undo.entryKind">
        <source>undo.entryKind</source>
        <translation>Subtitle Kind</translation>
    </message>
    <message id="undo.textDirection">
        <source>undo.textDirection</source>
        <translation>Text Direction</translation>
    </message>
    <message id="undo.verticalPosition">
        <source>undo.verticalPosition</source>
        <translation>Vertical Position</translation>
    </message>
    <message id="subtitle.italic">
        <source>subtitle.italic</source>
        <translation>Italic</translation>
    </message>
    <message id="subtitle.dialog">
        <source>subtitle.dialog</source>
        <translation>Dialogue (dashes)</translation>
    </message>
    <message id="subtitle.positionTopToBottom">
        <source>subtitle.positionTopToBottom</source>
        <translation>Move to the bottom</translation>
    </message>
    <message id="subtitle.positionBottomToTop">
        <source>subtitle.positionBottomToTop</source>
        <translation>Move to the top</translation>
    </message>
    <message id="subtitle.unlockCascade">
        <source>subtitle.unlockCascade</source>
        <translation>Unlock cascade</translation>
    </message>
    <message id="subtitle.lockCascade">
        <source>subtitle.lockCascade</source>
        <translation>Lock cascade</translation>
    </message>
    <message id="subtitle.alignment">
        <source>subtitle.alignment</source>
        <translation>Horizontal alignment</translation>
    </message>
    <message id="subtitle.verticalPosition">
        <source>subtitle.verticalPosition</source>
        <translation>Vertical position</translation>
    </message>
    <message id="subtitle.entryKind">
        <source>subtitle.entryKind</source>
        <translation>Subtitle kind</translation>
    </message>
    <message id="subtitle.autoFix">
        <source>subtitle.autoFix</source>
        <translation>Automatic fix</translation>
    </message>
    <message id="subtitle.autoFixHint">
        <source>subtitle.autoFixHint</source>
        <translation>Automatic fix (issues found)</translation>
    </message>
    <message id="subtitle.aiRewrite">
        <source>subtitle.aiRewrite</source>
        <translation>AI rewrite</translation>
    </message>
    <message id="subtitle.aiRewriteHint">
        <source>subtitle.aiRewriteHint</source>
        <translation>AI rewrite suggested</translation>
    </message>
    <message id="subtitle.split">
        <source>subtitle.split</source>
        <translation>Split</translation>
    </message>
    <message id="subtitle.insertAfter">
        <source>subtitle.insertAfter</source>
        <translation>Insert after</translation>
    </message>
    <message id="subtitle.delete">
        <source>subtitle.delete</source>
        <translation>Delete</translation>
    </message>
    <message id="subtitle.dismiss">
        <source>subtitle.dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message id="subtitle.addNote">
        <source>subtitle.addNote</source>
        <translation>Add a note</translation>
    </message>
    <message id="subtitle.notePreview %@">
        <source>subtitle.notePreview %@</source>
        <translation>Note: %@</translation>
    </message>
    <message id="subtitle.clear">
        <source>subtitle.clear</source>
        <translation>Clear</translation>
    </message>
    <message id="subtitle.speaker">
        <source>subtitle.speaker</source>
        <translation>Speaker</translation>
    </message>
    <message id="subtitle.smeColor">
        <source>subtitle.smeColor</source>
        <translation>SDH colour</translation>
    </message>
    <message id="subtitle.smeColorTitle">
        <source>subtitle.smeColorTitle</source>
        <translation>Text colour</translation>
    </message>
    <message id="subtitle.smeColorDefault">
        <source>subtitle.smeColorDefault</source>
        <translation>Default colour</translation>
    </message>
    <message id="subtitle.swap">
        <source>subtitle.swap</source>
        <translation>Swap</translation>
    </message>
    <message id="subtitle.count %lld">
        <source>subtitle.count %lld</source>
        <translation>%lld subtitles</translation>
    </message>
    <message id="timeline.fixTiming">
        <source>timeline.fixTiming</source>
        <translation>Fix timing</translation>
    </message>
    <message id="ataa.checks">
        <source>ataa.checks</source>
        <translation>Checks</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="%lld">
        <source>%lld</source>
        <translation>%lld</translation>
    </message>
    <message id="Note — #%lld">
        <source>Note — #%lld</source>
        <translation>Note — #%lld</translation>
    </message>
    <message id="Bas (défaut)">
        <source>Bas (défaut)</source>
        <translation>Bottom (default)</translation>
    </message>
    <message id="Haut">
        <source>Haut</source>
        <translation>Top</translation>
    </message>
    <message id="Haut-centre">
        <source>Haut-centre</source>
        <translation>Upper centre</translation>
    </message>
    <message id="Centre">
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message id="Centre-bas">
        <source>Centre-bas</source>
        <translation>Lower centre</translation>
    </message>
    <message id="Bas">
        <source>Bas</source>
        <translation>Bottom</translation>
    </message>
    <message id="Monter ↑">
        <source>Monter ↑</source>
        <translation>Up ↑</translation>
    </message>
    <message id="Descendre ↓">
        <source>Descendre ↓</source>
        <translation>Down ↓</translation>
    </message>
    <message id="list.noSubtitles">
        <source>list.noSubtitles</source>
        <translation>No subtitles</translation>
    </message>
    <message id="list.noSubtitlesHint">
        <source>list.noSubtitlesHint</source>
        <translation>Import a subtitle file or create the first subtitle.</translation>
    </message>
    <message id="list.import">
        <source>list.import</source>
        <translation>Import…</translation>
    </message>
    <message id="list.new">
        <source>list.new</source>
        <translation>New subtitle</translation>
    </message>
    <message id="list.accessibleName">
        <source>list.accessibleName</source>
        <translation>Subtitle list</translation>
    </message>
    <message id="undo.autoFix">
        <source>undo.autoFix</source>
        <translation>Automatic Fix</translation>
    </message>
    <message id="notification.partialFix">
        <source>notification.partialFix</source>
        <translation>Partly fixed</translation>
    </message>
    <message id="notification.partialFix.message">
        <source>notification.partialFix.message</source>
        <translation>Some issues need rewording: try the AI rewrite.</translation>
    </message>
    <message id="notification.aiFixSuggested">
        <source>notification.aiFixSuggested</source>
        <translation>Rewording needed</translation>
    </message>
    <message id="notification.aiFixSuggested.withKey">
        <source>notification.aiFixSuggested.withKey</source>
        <translation>This subtitle needs rewording: try the AI rewrite.</translation>
    </message>
    <message id="notification.manualFixRequired">
        <source>notification.manualFixRequired</source>
        <translation>Manual fix needed</translation>
    </message>
    <message id="%lld/%lld">
        <source>%lld/%lld</source>
        <translation>%lld/%lld</translation>
    </message>
</context>
</TS>
