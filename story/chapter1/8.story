@1 park night
[wait 0.5] [music 4]
あおば公園は、同好会の定番コースだ。\n一年生の春、新歓の散歩ではぐれた俺は、\nここで、もうひとりの迷子に会った。
@2 | kano smile point
kano: あのベンチだよね。\n[俺]くん、「道なら任せて」って言って、\nそこから一万四千歩、迷ったの。
@3 | kano laugh left | ore wry scratch right
ore: あれは、地図が逆さまだったんだ。\n持ってたのは、そっちだけど。
@4 park day | kano laugh clasp | petals blossom | flashback
日が暮れるまで、ふたりで迷った。\n彼女は文句ひとつ言わず、\n「新記録だね」と、歩数を教えてくれた。
@5 park night | kano tender | close
kano: わたしね、途中で道、わかってたの。\n八千歩くらいのところで。\n言ったら、着いちゃうから。
@6 | ore surprised | close
初耳だった。三年半ものの秘密だ。\nこの人は、その気になれば、\n六千歩ぶん黙っていられるのだ。
@8 | kano away | wide pan-left
彼女はブランコのほうへ、少し先に立った。\n背中のまま、天気の話みたいに言う。
@9 | kano away | medium pan-left
kano: ねえ。もし、いまもわたしに\n秘密があるって言ったら、\n[俺]くんは、どうする？
@10 | ore evasive | close
ore: ひ、秘密って……。\nたとえばの話、だよな？
@11 ore_room night | empty_shoebox | flashback
背の高い影が、浮かぶはずだった。\nなのに浮かんだのは、俺の部屋の、靴の箱だ。\n持ちあげると、やけに軽い、あの箱。
@13 park night | kano worried | close
[question 2]
* 話すまで\n待つよ [kano +0] -> 9
* 秘密なら\n俺にもある、\nかも [kano +6] -> 29
* ぜんぶ\nしらべる [kano -6] -> 30
