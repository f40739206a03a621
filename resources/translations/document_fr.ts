<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="alignment.left">
        <source>alignment.left</source>
        <translation>Gauche</translation>
    </message>
    <message id="alignment.center">
        <source>alignment.center</source>
        <translation>Centre</translation>
    </message>
    <message id="alignment.right">
        <source>alignment.right</source>
        <translation>Droite</translation>
    </message>
    <message id="kind.dialogue">
        <source>kind.dialogue</source>
        <translation>Dialogue</translation>
    </message>
    <message id="kind.soundEffect">
        <source>kind.soundEffect</source>
        <translation>Effet sonore</translation>
    </message>
    <message id="kind.music">
        <source>kind.music</source>
        <translation>Musique</translation>
    </message>
    <message id="kind.narrator">
        <source>kind.narrator</source>
        <translation>Narrateur</translation>
    </message>
    <message id="error.nonFiniteNumber">
        <source>error.nonFiniteNumber</source>
        <translation>Le projet contient une valeur numérique invalide ; rien n'a été écrit.</translation>
    </message>
    <message id="undo.editTimeline">
        <source>undo.editTimeline</source>
        <translation>Modification sur la timeline</translation>
    </message>
    <message id="undo.editText %lld">
        <source>undo.editText %lld</source>
        <translation>Modification du texte du sous-titre %lld</translation>
    </message>
    <message id="ai.issueType.spelling">
        <source>ai.issueType.spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message id="ai.issueType.grammar">
        <source>ai.issueType.grammar</source>
        <translation>Grammaire</translation>
    </message>
    <message id="ai.issueType.punctuation">
        <source>ai.issueType.punctuation</source>
        <translation>Ponctuation</translation>
    </message>
    <message id="ai.issueType.register">
        <source>ai.issueType.register</source>
        <translation>Registre</translation>
    </message>
    <message id="ai.issueType.style">
        <source>ai.issueType.style</source>
        <translation>Style</translation>
    </message>
    <message id="ai.issueType.consistency">
        <source>ai.issueType.consistency</source>
        <translation>Cohérence</translation>
    </message>
    <message id="error.moveFailed">
        <source>error.moveFailed</source>
        <translation>Le fichier n'a pas pu être déplacé :</translation>
    </message>
    <message id="error.alreadyExists %@">
        <source>error.alreadyExists %@</source>
        <translation>Un fichier porte déjà ce nom : %@</translation>
    </message>
    <message id="section.todo">
        <source>section.todo</source>
        <translation>À faire</translation>
    </message>
    <message id="section.inProgress">
        <source>section.inProgress</source>
        <translation>En cours</translation>
    </message>
    <message id="section.reviewed">
        <source>section.reviewed</source>
        <translation>Relu</translation>
    </message>
    <message id="section.done">
        <source>section.done</source>
        <translation>Terminé</translation>
    </message>
    <message id="error.projectTooLarge">
        <source>error.projectTooLarge</source>
        <translation>Le projet dépasse la taille qu’un fichier de projet peut contenir : il n’a pas été enregistré et le fichier précédent est conservé.</translation>
    </message>
    <message id="error.projectTooComplex">
        <source>error.projectTooComplex</source>
        <translation>Ce fichier de projet est trop volumineux ou trop complexe pour être ouvert avec la mémoire disponible : rien n’a été ouvert.</translation>
    </message>
    <message id="error.projectTooManySubtitles %lld">
        <source>error.projectTooManySubtitles %lld</source>
        <translation>Le projet dépasse %lld sous-titres, instantanés compris : il n’a pas été enregistré et le fichier précédent est conservé. Supprimez des instantanés ou des sous-titres.</translation>
    </message>
    <message id="error.projectTooManySnapshots %lld">
        <source>error.projectTooManySnapshots %lld</source>
        <translation>Le projet dépasse %lld instantanés : il n’a pas été enregistré et le fichier précédent est conservé.</translation>
    </message>
    <message id="error.projectTooManyCutPoints %lld">
        <source>error.projectTooManyCutPoints %lld</source>
        <translation>Le projet dépasse %lld points de coupe, instantanés compris : il n’a pas été enregistré et le fichier précédent est conservé.</translation>
    </message>
    <message id="error.projectTooManySections %lld">
        <source>error.projectTooManySections %lld</source>
        <translation>Le projet dépasse %lld sections : il n’a pas été enregistré et le fichier précédent est conservé.</translation>
    </message>
    <message id="error.noSource">
        <source>error.noSource</source>
        <translation>Le projet n’a pas de fichier média.</translation>
    </message>
    <message id="error.sourceNotFound">
        <source>error.sourceNotFound</source>
        <translation>Cette source audio ne fait plus partie du projet.</translation>
    </message>
    <message id="error.sourceMissing">
        <source>error.sourceMissing</source>
        <translation>Le fichier média est introuvable.</translation>
    </message>
    <message id="error.invalidFileName">
        <source>error.invalidFileName</source>
        <translation>Nom de fichier non valable :</translation>
    </message>
    <message id="error.mediaChanged">
        <source>error.mediaChanged</source>
        <translation>Les médias du projet ont changé pendant le déplacement ou la copie du fichier.</translation>
    </message>
    <message id="error.sourceChangedWhileCopying %@">
        <source>error.sourceChangedWhileCopying %@</source>
        <translation>Le fichier %@ a changé pendant sa copie ; la copie n'a pas été gardée.</translation>
    </message>
</context>
</TS>
