@1 ore_room day | ore serious phone home
[wait 0.5] [music 1]
@2 | ore think phone home | close
聞きたいことなら、山ほどある。\nでも最初に浮かんだのは、月曜に見た、\n目の下のうすい隈だった。
@3 | phone sweater
[thread-list] [phone-open]
@4 | ore serious phone home left
[thread kano]
@5 | ore worried phone home left
ore>kano おはよう。最近ちょっと疲れてない？　ちゃんと寝てるか？
@6 | ore closed phone home left
[wait 1]
@7 | ore surprised phone home | close
二秒で既読がついた。\nスマホを握ったまま、待っていたような速さだ。 [read kano]
@8 | ore worried phone home
kano> おはよう。よくわかったね [wait 2]
@9 | ore surprised phone home
kano> じつは風邪ぎみなの。きょうは一日おうちで寝てるね
@10 | ore serious phone home right
ore>kano なにか持っていくか？
@11 | ore smile phone home right
ore>kano ゼリーとか。ドアにかけて帰るだけでも
@12 | ore surprised phone home right
kano> 来ちゃだめ [wait 2]
@13 | ore shock phone home | close
kano> うつるから。きょうはぜったい、来ないでね
@14 | ore sad phone home | think
二回、念を押された。\n病人にしては、打つのが速い。\n画面を消しかけたとき、もう一通。
@15 | ore surprised phone home | close
kano> 気づいてくれて、ありがと。うれしかった
@16 | ore shy scratch home
「来ないで」がふたつに、\n「うれしかった」がひとつ。\n数で負けているのに、顔がゆるむ。 [thread-list] [phone-close]
@17 | ore tender home | close
[gauge kano]
@18 sky day
[fade]
-> 204
