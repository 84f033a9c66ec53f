@1 street day | ore serious run | wide | speed
[wait 0.5] [music 13]
@2 | ore evasive walk | wide pan-left
犯人は現場に戻るというが、あれはほんとうだ。\n理由もわかった。落とし物である。
@3 craft_shop day
[tap]
@4 | ore surprised | wide
糸巻きは、もうぜんぶ棚に戻っていた。\n色の順に、一本の狂いもなく。\nこういう並べ方をする人を、俺は知っている。
@5 | ore shock | close tilt | shock
そして、券がない。\n戸口にも、棚の下にも、どこにもない。 [effect SE_SHOCK] [shake 2 0.5]
@6 | ore think chin | think
あのとき店にいた客は、俺のほかに一名。\n床のものを放っておけない性格の、一名だ。
@7 | kano dark | close | flashback
拾って、名前を読んで、ふりがなも読んで。\nそれで彼女は、何も言わずに出ていった。\nよく切れる刃物を持って。
@8 | clerk neutral | close
視線を感じた。店員さんが、\n俺のフードを、じっと見ている。\n赤い糸が、一メートルほど垂れていた。
@9 | clerk neutral left | ore fluster bow right
棚の件を、直角におわびした。\n糸は買いとった。三百八十円。\n運命の赤い糸にしては、安い。
@10 street dusk | ore sad run | wide | speed
外へ飛び出し、駅まで走ってみた。\nミント色は、もうどこにもいない。\n俺の名前だけが、彼女に同行している。 [effect SE_DASH0] [music off fade]
@11 station_front dusk | ore away | wide
[fade]
-> 133
