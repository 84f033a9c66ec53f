@1 kano_room morning | kano neutral home | close
[wait 0.5] [music 9 fade]
@2 | kano smile home show | close
kano: 何も隠してないよ。\nほら、右手。ほら、左手。
@3 | kano wink home shrug | close
二回のあいだに、一拍あった。\nそして彼女は、さっきより少しだけ、\n座ぶとんの上で背が高い。
@4 | ore doubt point
ore: ……ちょっと、立ってみてくれる？
@5 | kano dark home clasp | close
kano: 足がしびれておりまして。\n朝いちばんのご用件は、以上でしょうか。\nあと四十秒です。
@7 | grey_hair
[tap]
引きさがりかけて、目が止まった。\n椅子にかけたカーディガンに、毛が一本。\n灰色だ。彼女のでも、俺のでもない。 [effect SE_GIWAKU2]
@8 | kano evasive home | close
kano: ……猫じゃないかな。\n道で、すれちがったのかも。
@9 genkan day | ore wry
ore: 肩の高さで？\n……いや、いい。いってきます。
@10 | ore away
猫の毛にも見えた。人の髪にも見えた。\nおみそ汁の話は、とうとう出なかった。
[effect SE_DOOR_OPEN] [fade]
@11 doorway morning shut
[effect SE_DOOR_CLOSE]
@12 apartment morning | ore sad run | wide | speed
[effect SE_DASH0] [music off fade] [fade]
@13 kano_room morning | kano sad home | wide
kano: ……そういうところは、よく見てるんだね。\nおみそ汁、ふたりぶん作ったのにな。
@14 | kano closed home drink | close
[fade]
@15 | kano sad home drink
[gauge kano]
@16 sky morning
[fade]
-> 107
