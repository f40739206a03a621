<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="v.invalidDuration">
        <source>v.invalidDuration</source>
        <translation>Durée invalide : la sortie précède l'entrée</translation>
    </message>
    <message id="v.outOfBounds %@">
        <source>v.outOfBounds %@</source>
        <translation>Au-delà de la fin du média (%@)</translation>
    </message>
    <message id="v.tooShort %@ %@">
        <source>v.tooShort %@ %@</source>
        <translation>Trop court : %1$@ (minimum %2$@)</translation>
    </message>
    <message id="v.tooLong %@ %@">
        <source>v.tooLong %@ %@</source>
        <translation>Trop long : %1$@ (maximum %2$@ s)</translation>
    </message>
    <message id="v.overlap %@">
        <source>v.overlap %@</source>
        <translation>Chevauche le sous-titre suivant de %@</translation>
    </message>
    <message id="v.gapTooShort %@ %lld %@">
        <source>v.gapTooShort %@ %lld %@</source>
        <translation>Intervalle trop court : %1$@ (minimum %2$lld images, %3$@)</translation>
    </message>
    <message id="v.line1TooLong %lld %lld">
        <source>v.line1TooLong %lld %lld</source>
        <translation>Ligne 1 trop longue : %1$lld caractères (maximum %2$lld)</translation>
    </message>
    <message id="v.line2TooLong %lld %lld">
        <source>v.line2TooLong %lld %lld</source>
        <translation>Ligne 2 trop longue : %1$lld caractères (maximum %2$lld)</translation>
    </message>
    <message id="v.cpsTooFast %@ %@">
        <source>v.cpsTooFast %@ %@</source>
        <translation>Lecture trop rapide : %1$@ car./s (maximum %2$@)</translation>
    </message>
    <message id="v.cpsTooSlow %@ %@">
        <source>v.cpsTooSlow %@ %@</source>
        <translation>Lecture trop lente : %1$@ car./s (minimum %2$@)</translation>
    </message>
    <message id="v.unbalanced %lld %lld">
        <source>v.unbalanced %lld %lld</source>
        <translation>Lignes déséquilibrées : %1$lld et %2$lld caractères</translation>
    </message>
    <message id="v.antiPyramidal %lld %lld">
        <source>v.antiPyramidal %lld %lld</source>
        <translation>Découpage en pyramide inversée : %1$lld puis %2$lld caractères</translation>
    </message>
    <message id="v.antiPyramidalStrong %lld %lld">
        <source>v.antiPyramidalStrong %lld %lld</source>
        <translation>Pyramide inversée marquée : %1$lld puis %2$lld caractères</translation>
    </message>
    <message id="v.cutSafety %@ %lld %lld">
        <source>v.cutSafety %@ %lld %lld</source>
        <translation>%1$@ trop près d'une coupe : %2$lld images (minimum %3$lld)</translation>
    </message>
    <message id="v.forbiddenChars">
        <source>v.forbiddenChars</source>
        <translation>Caractères interdits</translation>
    </message>
    <message id="v.threeDots">
        <source>v.threeDots</source>
        <translation>Trois points au lieu des points de suspension (…)</translation>
    </message>
    <message id="v.dialogDashMissing">
        <source>v.dialogDashMissing</source>
        <translation>Tiret de dialogue manquant</translation>
    </message>
    <message id="v.dialogDashOutside">
        <source>v.dialogDashOutside</source>
        <translation>Tiret de dialogue sur un sous-titre qui n'est pas un dialogue</translation>
    </message>
    <message id="v.smeMusicMarker">
        <source>v.smeMusicMarker</source>
        <translation>Musique : ajouter le symbole ♪</translation>
    </message>
    <message id="v.smeSoundEffectHint">
        <source>v.smeSoundEffectHint</source>
        <translation>Effet sonore : à écrire entre parenthèses ou en capitales</translation>
    </message>
    <message id="v.smeContrastLow">
        <source>v.smeContrastLow</source>
        <translation>Couleur du texte peu contrastée avec le fond</translation>
    </message>
    <message id="v.lowercaseAfterPunct">
        <source>v.lowercaseAfterPunct</source>
        <translation>Minuscule après une ponctuation finale</translation>
    </message>
    <message id="v.lowercaseAfterPrevSentence">
        <source>v.lowercaseAfterPrevSentence</source>
        <translation>Minuscule alors que le sous-titre précédent finit une phrase</translation>
    </message>
    <message id="v.hangingWord">
        <source>v.hangingWord</source>
        <translation>Mot suspendu en fin de ligne</translation>
    </message>
    <message id="v.frenchQuotes">
        <source>v.frenchQuotes</source>
        <translation>Utiliser des guillemets droits &quot;…&quot; au lieu de « »</translation>
    </message>
    <message id="v.caSansCedille">
        <source>v.caSansCedille</source>
        <translation>« ca » au lieu de « ça »</translation>
    </message>
    <message id="v.arabicQuotes">
        <source>v.arabicQuotes</source>
        <translation>Utiliser des guillemets droits &quot;…&quot; au lieu des guillemets typographiques</translation>
    </message>
    <message id="v.harakat">
        <source>v.harakat</source>
        <translation>Signes diacritiques (harakat) présents</translation>
    </message>
    <message id="v.latinPunctInArabic">
        <source>v.latinPunctInArabic</source>
        <translation>Ponctuation latine dans un texte arabe</translation>
    </message>
    <message id="v.hangingWordArabic">
        <source>v.hangingWordArabic</source>
        <translation>Mot suspendu en fin de ligne</translation>
    </message>
    <message id="v.bindingWordArabic">
        <source>v.bindingWordArabic</source>
        <translation>Mot de liaison séparé de ce qu'il introduit</translation>
    </message>
</context>
</TS>
