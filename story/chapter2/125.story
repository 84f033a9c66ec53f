@1 back_street dusk | kano surprised | close
[wait 0.5] [music off]
@2 park day | kano laugh left | ore wry right | petals blossom | flashback
言ったとたん、思い出してしまった。\n一年生の春。ふたりで迷子になった公園。\nあれがなければ、俺たちは他人だった。 [music 17 fade]
@3 back_street dusk | kano tender clasp | close
kano: ……うん。得意だよ。\nおかげで、いいもの拾ったもん。
@4 | kano tender left | ore shy scratch right
ore: 拾われたのか、俺は。\n……表口は、たぶんそこを右だな。
@5 | kano smile cover | wide
「知ってる」と言いかけた口を押さえて、\n彼女は「ありがとう」と言いなおした。
@6 | kano away | wide pan-left
[effect SE_WALK_W]
@7 | kano tender distant | pan-left
kano: わたし、迷っても、\nちゃんと帰るつもりでいるからね。
@8 | ore sad | wide
思い出は、ずるい。武装解除が早すぎる。\n彼女は右ではなく、左へ曲がった。\nそっちが、正しい近道だった。
@9 sky dusk
[music off fade] [fade]
-> 133
