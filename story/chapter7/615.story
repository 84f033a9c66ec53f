# He has nothing to show for Monday. The narration tells the player where to look.

@1 back_street night | dim | pocket empty
[wait 0.5] [music off]
ore: ……あれ。\nちょっと待って。たしか、ここに。
@2 back_street night | ore shock | close
指先にさわったのは、糸くずだった。\n入れなかったものは、出てこない。\nポケットとは、そういうものだ。
[music 11 fade] [fade]
@3 gloom | ore closed | close | think
月曜日、あと一歩踏みこんでいれば――\nたとえ言いくるめられて終わっても、\n何かひとつは、手に残ったはずだ。 [effect SE_KAIHI]
[fade]
@4 back_street night | kano dark clasp date | close
kano: なんにも持たないで、\nわたしをウソつきって呼んだの？\n……勇気があるんだね。
@5 back_street night | kano cold left date | ore worried right | wide
ore: ちがうんだ。あるはずなんだ。\nどこかの俺なら、持ってたはずなんだ。
-> 609
