<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="v.invalidDuration">
        <source>v.invalidDuration</source>
        <translation>Invalid duration: the out time is before the in time</translation>
    </message>
    <message id="v.outOfBounds %@">
        <source>v.outOfBounds %@</source>
        <translation>Past the end of the media (%@)</translation>
    </message>
    <message id="v.tooShort %@ %@">
        <source>v.tooShort %@ %@</source>
        <translation>Too short: %1$@ (minimum %2$@)</translation>
    </message>
    <message id="v.tooLong %@ %@">
        <source>v.tooLong %@ %@</source>
        <translation>Too long: %1$@ (maximum %2$@ s)</translation>
    </message>
    <message id="v.overlap %@">
        <source>v.overlap %@</source>
        <translation>Overlaps the next subtitle by %@</translation>
    </message>
    <message id="v.gapTooShort %@ %lld %@">
        <source>v.gapTooShort %@ %lld %@</source>
        <translation>Gap too short: %1$@ (minimum %2$lld frames, %3$@)</translation>
    </message>
    <message id="v.line1TooLong %lld %lld">
        <source>v.line1TooLong %lld %lld</source>
        <translation>Line 1 too long: %1$lld characters (maximum %2$lld)</translation>
    </message>
    <message id="v.line2TooLong %lld %lld">
        <source>v.line2TooLong %lld %lld</source>
        <translation>Line 2 too long: %1$lld characters (maximum %2$lld)</translation>
    </message>
    <message id="v.cpsTooFast %@ %@">
        <source>v.cpsTooFast %@ %@</source>
        <translation>Reading speed too high: %1$@ chars/s (maximum %2$@)</translation>
    </message>
    <message id="v.cpsTooSlow %@ %@">
        <source>v.cpsTooSlow %@ %@</source>
        <translation>Reading speed too low: %1$@ chars/s (minimum %2$@)</translation>
    </message>
    <message id="v.unbalanced %lld %lld">
        <source>v.unbalanced %lld %lld</source>
        <translation>Unbalanced lines: %1$lld and %2$lld characters</translation>
    </message>
    <message id="v.antiPyramidal %lld %lld">
        <source>v.antiPyramidal %lld %lld</source>
        <translation>Inverted pyramid: %1$lld then %2$lld characters</translation>
    </message>
    <message id="v.antiPyramidalStrong %lld %lld">
        <source>v.antiPyramidalStrong %lld %lld</source>
        <translation>Strongly inverted pyramid: %1$lld then %2$lld characters</translation>
    </message>
    <message id="v.cutSafety %@ %lld %lld">
        <source>v.cutSafety %@ %lld %lld</source>
        <translation>%1$@ too close to a cut: %2$lld frames (minimum %3$lld)</translation>
    </message>
    <message id="v.forbiddenChars">
        <source>v.forbiddenChars</source>
        <translation>Forbidden characters</translation>
    </message>
    <message id="v.threeDots">
        <source>v.threeDots</source>
        <translation>Three dots instead of an ellipsis (…)</translation>
    </message>
    <message id="v.dialogDashMissing">
        <source>v.dialogDashMissing</source>
        <translation>Missing dialogue dash</translation>
    </message>
    <message id="v.dialogDashOutside">
        <source>v.dialogDashOutside</source>
        <translation>Dialogue dash on a subtitle that is not a dialogue</translation>
    </message>
    <message id="v.smeMusicMarker">
        <source>v.smeMusicMarker</source>
        <translation>Music: add the ♪ marker</translation>
    </message>
    <message id="v.smeSoundEffectHint">
        <source>v.smeSoundEffectHint</source>
        <translation>Sound effect: write it in brackets or capitals</translation>
    </message>
    <message id="v.smeContrastLow">
        <source>v.smeContrastLow</source>
        <translation>Text colour has low contrast with the background</translation>
    </message>
    <message id="v.lowercaseAfterPunct">
        <source>v.lowercaseAfterPunct</source>
        <translation>Lowercase after a full stop</translation>
    </message>
    <message id="v.lowercaseAfterPrevSentence">
        <source>v.lowercaseAfterPrevSentence</source>
        <translation>Lowercase although the previous subtitle ends a sentence</translation>
    </message>
    <message id="v.hangingWord">
        <source>v.hangingWord</source>
        <translation>Hanging word at the end of a line</translation>
    </message>
    <message id="v.frenchQuotes">
        <source>v.frenchQuotes</source>
        <translation>Use straight quotes &quot;…&quot; instead of « »</translation>
    </message>
    <message id="v.caSansCedille">
        <source>v.caSansCedille</source>
        <translation>“ca” instead of “ça”</translation>
    </message>
    <message id="v.arabicQuotes">
        <source>v.arabicQuotes</source>
        <translation>Use straight quotes &quot;…&quot; instead of typographic ones</translation>
    </message>
    <message id="v.harakat">
        <source>v.harakat</source>
        <translation>Diacritics (harakat) present</translation>
    </message>
    <message id="v.latinPunctInArabic">
        <source>v.latinPunctInArabic</source>
        <translation>Latin punctuation in Arabic text</translation>
    </message>
    <message id="v.hangingWordArabic">
        <source>v.hangingWordArabic</source>
        <translation>Hanging word at the end of a line</translation>
    </message>
    <message id="v.bindingWordArabic">
        <source>v.bindingWordArabic</source>
        <translation>Binding word separated from what it introduces</translation>
    </message>
</context>
</TS>
