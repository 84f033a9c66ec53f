@1 lecture_hall dusk | kano worried clasp | desk
kano: きのう、返事しなくてごめんね。\n九回書いて、九回消しちゃった。 [music off]
@2 | ore wry scratch | desk
ore: リツあてでした、の一言を？\nずいぶん推敲したなあ。
@3 | kano shy left | ore surprised right | desk
夕方の講義室には、もう誰もいない。\n彼女は答えるかわりに、\n席をひとつ、こっちへ詰めてきた。 [music 5 fade]
@4 | kano shy chin | close
kano: ね。あれを読んだとき、\nちょっとは、やきもち焼いた？
@5 | ore smirk crossed | desk
ore: まさか。\n俺は[カノジョ]を信じてるからさ。\n朝までぐっすりだったよ。
@9 | kano pout | close
kano: ふうん。あくび、十九回なのに。\n……焼いてくれても、よかったのに。
@10 | ore fluster | close
正解は「焼いた」だったらしい。\n実際は黒こげだったのに、\nなぜ俺は、生焼けのふりをしたのか。
@11 | kano neutral left | ore smile point right flip | desk
ore: じゃあ、このあと川まで歩くか？\n散歩同好会の、自主練ってことで。
@12 | kano evasive clasp | close
kano: あ……きょうは、だめなの。\n図書館でレポート。ひとりで。\n……ほんとだよ？
@13 | kano away x=110 | medium
そう言いながら、時計を二回見た。\n図書館は、遅刻すると怒るのだろうか。
@14 | ore smile wave
ore: わかった。無理すんなよ。\nその指じゃ、キーボードも痛いだろ。
@17 | kano tender wave | wide
kano: ……うん、ありがとう。\nじゃあ、またあしたね。
@18 | kano away | wide
[effect SE_DOOR_OPEN] [music off fade] [fade]
@19 lecture_hall dusk
[loading]
@20 lecture_hall dusk | pan-up
[fade]
-> 3
