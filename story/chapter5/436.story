@1 cinema_lobby | second_phone talking | flashback
[wait 0.5] [music 13]
@2 crossing dusk | ore serious | close pan-right
ore: 革のケースの、小さいやつ。\nごめん。ロビーまで、見に行った。
@3 | kano date sad | face
kano: …………そう。\nふり向いちゃったんだ。
@4 | kano date closed left | ore worried right | wide
言いわけは、もう出てこなかった。\n彼女はかばんを下ろし、\n両手を、体の前でそろえた。
@5 | hands_together
絆創膏の指が、ふるえている。\n勝った、という感じは、どこにもない。
@6 | ore sad | close pan-right
ore: 責めたいんじゃないんだ。\nただ、俺は……。
@7 | kano date neutral | close pan-left
kano: うん。\nそれで、[俺]くんは何が聞きたいの。\nひとつだけ、答える。
@8 | ore serious | face | think
ひとつだけ。\n鍵でも、袋でも、電話でもない。\nそんなものは、ぜんぶ枝だ。
@9 ore_room morning | phone | flashback
幹は、日曜の朝からずっと同じだ。\n次の土曜も、同じ場所で。
@10 crossing dusk | pocket empty
口に出したら、もうポケットには戻せない。\n答えのほうも、たぶん入らない。
@11 | kano date worried clasp
のどの奥に、言葉がふたつ並んでいる。\nどちらも本心だ。\n片方を言えば、彼女はきっと笑う。
@12 | ore serious | close pan-right
ただし、質問なのは、\nもう片方だけだ。
@13 | kano date worried | face | focus
[timed 4]
* あした、\n誰と会う [hit] -> 438
* 好きだ -> 437
timeout -> 445
