<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="find.regexInvalid">
        <source>find.regexInvalid</source>
        <translation>Expression régulière invalide</translation>
    </message>
    <message id="find.matchCount %lld %lld">
        <source>find.matchCount %lld %lld</source>
        <translation>%lld sur %lld</translation>
    </message>
    <message id="find.noResults">
        <source>find.noResults</source>
        <translation>Aucun résultat</translation>
    </message>
    <message id="find.replaced %lld">
        <source>find.replaced %lld</source>
        <translation>%lld remplacé(s)</translation>
    </message>
    <message id="find.searchPlaceholder">
        <source>find.searchPlaceholder</source>
        <translation>Rechercher</translation>
    </message>
    <message id="find.replacePlaceholder">
        <source>find.replacePlaceholder</source>
        <translation>Remplacer par</translation>
    </message>
    <message id="find.caseSensitive">
        <source>find.caseSensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message id="find.wholeWord">
        <source>find.wholeWord</source>
        <translation>Mot entier</translation>
    </message>
    <message id="find.regex">
        <source>find.regex</source>
        <translation>Expression régulière</translation>
    </message>
    <message id="find.scopeHelp">
        <source>find.scopeHelp</source>
        <translation>Lignes à rechercher</translation>
    </message>
    <message id="find.prevResult">
        <source>find.prevResult</source>
        <translation>Résultat précédent</translation>
    </message>
    <message id="find.nextResult">
        <source>find.nextResult</source>
        <translation>Résultat suivant</translation>
    </message>
    <message id="find.replaceToggle">
        <source>find.replaceToggle</source>
        <translation>Afficher ou masquer le remplacement</translation>
    </message>
    <message id="find.close">
        <source>find.close</source>
        <translation>Fermer la recherche</translation>
    </message>
    <message id="find.replace">
        <source>find.replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="find.replaceAll">
        <source>find.replaceAll</source>
        <translation>Tout remplacer</translation>
    </message>
    <message id="find.replaceAndNext">
        <source>find.replaceAndNext</source>
        <translation>Remplacer et passer au suivant</translation>
    </message>
    <message id="find.replaceAllHelp">
        <source>find.replaceAllHelp</source>
        <translation>Remplacer toutes les occurrences</translation>
    </message>
    <message id="find.quickFixes">
        <source>find.quickFixes</source>
        <translation>Corrections rapides</translation>
    </message>
    <message id="find.status">
        <source>find.status</source>
        <translation>État de la recherche</translation>
    </message>
    <message id="find.fieldLabel">
        <source>find.fieldLabel</source>
        <translation>Champ recherché</translation>
    </message>
    <message id="quickfix.doubleSpaces">
        <source>quickfix.doubleSpaces</source>
        <translation>Espaces doubles → simple</translation>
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
        <translation>Espaces en fin de ligne</translation>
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
        <translation>Remplacer</translation>
    </message>
    <message id="undo.replaceAll">
        <source>undo.replaceAll</source>
        <translation>Tout remplacer</translation>
    </message>
    <message id="notification.replacedOne">
        <source>notification.replacedOne</source>
        <translation>1 occurrence remplacée</translation>
    </message>
    <message id="notification.replacedMany %lld">
        <source>notification.replacedMany %lld</source>
        <translation>%lld occurrences remplacées</translation>
    </message>
    <message id="undo.addLine">
        <source>undo.addLine</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message id="undo.removeLine">
        <source>undo.removeLine</source>
        <translation>Supprimer une ligne</translation>
    </message>
    <message id="undo.editStartTime">
        <source>undo.editStartTime</source>
        <translation>Modifier l’entrée</translation>
    </message>
    <message id="undo.editEndTime">
        <source>undo.editEndTime</source>
        <translation>Modifier la sortie</translation>
    </message>
    <message id="subtitle.setToPlayhead">
        <source>subtitle.setToPlayhead</source>
        <translation>Placer à la tête de lecture</translation>
    </message>
    <message id="subtitle.swapLines">
        <source>subtitle.swapLines</source>
        <translation>Permuter les lignes 1 et 2</translation>
    </message>
    <message id="accessibility.italic">
        <source>accessibility.italic</source>
        <translation>Italique</translation>
    </message>
    <message id="accessibility.inTime">
        <source>accessibility.inTime</source>
        <translation>Temps d’entrée</translation>
    </message>
    <message id="accessibility.outTime">
        <source>accessibility.outTime</source>
        <translation>Temps de sortie</translation>
    </message>
    <message id="accessibility.line %lld">
        <source>accessibility.line %lld</source>
        <translation>Ligne %lld</translation>
    </message>
    <message id="accessibility.removeLine %lld">
        <source>accessibility.removeLine %lld</source>
        <translation>Supprimer la ligne %lld</translation>
    </message>
    <message id="accessibility.subtitleNumber">
        <source>accessibility.subtitleNumber</source>
        <translation>Numéro du sous-titre</translation>
    </message>
    <message id="accessibility.statistics">
        <source>accessibility.statistics</source>
        <translation>Durée, vitesse de lecture et caractères</translation>
    </message>
    <message id="accessibility.characterGauge">
        <source>accessibility.characterGauge</source>
        <translation>Jauge de caractères</translation>
    </message>
    <message id="accessibility.subtitleCard %lld">
        <source>accessibility.subtitleCard %lld</source>
        <translation>Sous-titre %lld</translation>
    </message>
    <message id="accessibility.speaker">
        <source>accessibility.speaker</source>
        <translation>Locuteur</translation>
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
        <translation>%lld car.</translation>
    </message>
    <message id="L%lld">
        <source>L%lld</source>
        <translation>L%lld</translation>
    </message>
    <message id="Ajouter une ligne">
        <source>Ajouter une ligne</source>
        <translation>Ajouter une ligne</translation>
    </message>
</context>
</TS>
