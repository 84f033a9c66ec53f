@1 park night | kano surprised clasp | close
[wait 0.5] [music 9 fade]
kano: ……あるの？\nうん。聞く。聞くよ。\nゆっくりでいいからね。
@2 | ore serious | close
ore: じつは、その……。\n前から言おうと思ってたんだけど、あの……。
@3 | kano smile clasp | close | dream
なぜだろう。彼女の目が輝いている。\n罪の告白を待つ顔じゃない。\n空港の到着口で見る顔だ。
@4 | kano tender | face
kano: うん。\n「あの」……？
@5 | ore fluster clasp | tilt
ore: あの……プリン！\n部室の冷蔵庫の、名前が書いてあったやつ！\n食べたの、俺です！
@6 gloom | ore sigh
のどまで来ていたものは、\n直前でプリンとすり替わった。\nこんな顔の人を、がっかりさせられない。
@7 park night | kano tender chin
kano: ……知ってた。スプーンくわえてたもん。\nでも、自分から言えたね。一歩は一歩。\n二歩目も、待ってるから。
[gauge kano]
@8 | kano smile walk left | ore shy walk right | wide
[music off fade] [fade]
-> 31
