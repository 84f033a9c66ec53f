# That night he rings to apologise, and talks himself out of the week.

@1 sky night
[loading]
[wait 0.5] [music off]
@2 residential night | ore away casual | wide
[tap]
[music 1 fade] [fade]
@4 ore_room night
[tap]
@5 ore_room night | ore sigh home | wide
片方だけ底のない靴で、家に着いた。\nふしぎと、体は軽かった。\n背骨を抜かれた魚は、こんな気分か。
@6 ore_room night | ore sad phone home | close
[ギャル]には、ブロックされていた。\nまあ、そうだろう。この四日間、\n俺はあの子を道具みたいに使った。
残っているのは、ひとりだけだ。\nあんな俺を、許してくれた人。
@7 ore_room night | ore serious phone home
ore: もう一回、ちゃんと謝ろう。\n一回じゃ、足りない気がする。
@8 ore_room night | dim | ore worried phone home
[call-screen kano] [phone-open]
@9 ore_room night | dim | ore worried call home
[wait 3] [music off fade] [call-to kano]
@10 ore_room night | dim | ore surprised call home | close
[wait 0.5] [call-talk kano]
@11 ore_room night | dim | ore shy call home | close
kano: もしもし。……ふふ、十一時四分。\nそろそろだと思ってた。
@12 ore_room night | dim | ore sad call home
ore: きょうは、ほんとうにごめん。\n俺、どうかしてたんだ。
@13 ore_room night | dim | ore worried call home | close
kano: うん。どうかしてたね。\nでも、[俺]くんのせいじゃないよ。\n自分で考えようとしたのが、いけないの。
@14 ore_room night | dim | ore closed call home | close | dream
なんてやさしい声だろう。\n耳から、ぬるいお湯を注がれているみたいだ。
@15 ore_room night | dim | ore neutral call home
kano: これからは、わたしが数えてあげる。\n起きる時間も、歩く道も、会う人も。\nあの派手な子には、もう会わないでね。
@16 ore_room night | dim | ore doubt call home | face
そのとき、電話の向こうで、\nぷっ、と\n息のもれる音がした。\nどこかで聞いたような、笑いかただった。
@17 ore_room night | dim | ore worried call home | close tilt
ore: ……いま、誰かいる？
@18 black | kano dark call home | close
kano: テレビだよ。ほんとだよ？\n……あれ。[俺]くん、\nいま、もしかして、考えた？
@19 ore_room night | dim | ore shock call home | close
背中が、すっと冷えた。\nあぶない。治ったばかりなのに、\nもう、ぶり返すところだった。
@20 ore_room night | dim | ore fluster call home
ore: 考えてない。テレビだ。\n最近のテレビは、よく笑うから。
@21 black | kano tender call home | face
kano: いい子。\nじゃあ、わたしのあとに続けて。\n「今週は、なんにもなかった」
続けた。三回、続けた。\n三回目には、\nもう自分の声に聞こえなかった。
@22 ore_room night | ore laugh call home | dream
すると、どうだろう。\n胸のつかえが、すうっと溶けて、\n部屋の電気まで明るくなった。 [music 31]
@23 sparkle | bowing_shadow
kano: よくできました。おやすみ。\nそのまま、ずっと、そのままでいてね。
電話なのに、おじぎをした。\n深く、長く。
@24 ore_room night | ore closed call home | dream
[wait 0.5]
@25 ore_room night | ore smile phone home | dream
[effect SE_PHONE_BTN] [hang-up kano]
@26 ore_room night | ore smile chin home
さて。寝る前に、\n今週のことを正しく覚えなおしておこう。 [phone-close]
@27 ore_room day | phone | dream
日曜のメッセージは、リツあてだった。\n本人がそう言うのだから、\nこれほど確かなことはない。
月曜の背の高い影は、電柱だ。
@28 back_street dusk | kano smile casual left | otoko shadow bend right x=-30 | dream
電柱だって、\n耳もとでささやきたい夕方くらいある。
@29 back_street day | dream
火曜のビルは、建っていただけ。\nビルとは、そういうものだ。
@30 apartment night | rain | dream
水曜の風邪は、風邪。\nひと晩で治ったのは、\n日ごろの行いがいいからだ。
[fade]
@31 campus dusk | kano smile casual | dream
木曜は、落とし物を探していた。\n物を大切にする、すてきな人だ。
[fade]
@32 restaurant day | kano laugh date | dinner_table | dream
金曜は、デートだった。\n二十分の休憩まで、はさんでくれた。
[fade]
@33 hearts | kano closed date left | otoko smile right y=-50 | dream
そして土曜。目にごみが入った。\n取れて、ほんとうによかった。
@34 white
[fade]
@36 sparkle | ore laugh shrug home
なんだ。いい一週間じゃないか。\nどこにも、ひとつも、穴がない。\nポケットも、もういらないくらいだ。
@37 ore_room night | ore smile phone home | close | dream
うれしくなって、お礼を送った。\n「ありがとう。俺は幸せ者です」。\n届くはずのない[ギャル]にも、同じ文を。
@38 ore_room night dark | phone
ふたつとも、すぐに既読がついた。\nほとんど、同時だった。
@39 ore_room night dark | ore closed home | close | eyelids
ブロックされていても、\n既読って、つくんだなあ。\n……まあ、いいか。おやすみなさい。
@40 black
[music off fade] [fade]
-> 801
