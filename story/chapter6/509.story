@1 park day | gal date shy left | ore think right
[wait 0.5] [music off fade]
@2 | ore smile point
ore: いいやつだよ。\nこんなにいいやつ、めったにいない。
@3 | gal date shy clasp | close
gal: お、おう。……めったに？\nたとえば、どのくらい？
@4 sparkle | gonda grin hip
ore: ゴンダくらい。 [music 17 fade]
@5 gloom | gal date dark
gal: わあ。あの、\nうちの座敷で開廷して寝た人。\nありがとー。光栄ー。
@6 park day | gal date sigh left | ore fluster right
ore: 最上級なんだぞ。\n困ったとき、最初に顔が浮かぶってことだ。
@7 | gal date wry | close
gal: ……最初、か。\nじゃあ、もらっとく。\n眼鏡の隣ってのが、あれだけど。
@8 | gal date smile walk | wide
[gauge gal]
[wait 0.5] [music off fade]
-> 511
