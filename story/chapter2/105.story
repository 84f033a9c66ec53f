@1 kano_room morning | kano surprised home left | ore fluster run right
[wait 0.5] [music 5]
kano: もう行くの？\nおみそ汁、\nお豆腐がやっと四角く切れたのに。
@2 | ore fluster clasp
ore: ごめん、一秒でも余裕がほしい！\n豆腐には、よろしく言っといて！
@3 genkan day | kano wry home gift rice_ball
kano: じゃあ、おにぎりだけ。\nはい、口あけて。
@4 | ore closed cover | close
ore: むぐ。\nふぃっふぇきまふ。
@7 | kano worried home point
kano: 右の靴、底が半分はがれてるからね。\nつま先から四センチ。階段に気をつけて。
@8 | ore away
[effect SE_DOOR_OPEN] [fade]
@9 doorway morning shut
[effect SE_DOOR_CLOSE]
@10 apartment morning | ore fluster run | wide | speed
[effect SE_DASH0] [music off fade] [fade]
@11 residential morning | old_sneaker
[tap]
@12 | ore doubt run | wide
ore: ぺたん、ぺたんって、うるさいな……。\nん？　四センチ？\nなんで、そんなに正確なんだ？
[fade]
@13 kano_room morning | kano neutral home drink
[gauge kano]
[fade]
-> 107
