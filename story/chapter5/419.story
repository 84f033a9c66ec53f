!chapter-end

@1 ore_room night dark | ore neutral phone
[wait 0.5] [music off fade] [thread gal] [phone-open]
@2 | phone magenta
[tap]
@3 | ore closed phone | close
ore>gal とにかく、続きはあした。おやすみ [wait 0.3]
@4 | ore doubt phone
[read gal]
@5 | ore doubt phone | close
ore>gal ところで、さっきから既読が速すぎない？ [wait 0.3]
@6 | phone magenta | close
[read gal]
@7 | ore shock | close tilt
？？？: 下にいるからだし！\nずっと画面見てたの！　寒い！ [phone-close]
@8 sky night
[wait 0.2]
[music 8] [fade] [phone-close]
@9 residential night | gal home pout crossed | wide
[tap]
ore: ……ほんとにいる。\n何してるんだよ、そんな部屋着で。
@10 | gal home evasive scratch
gal: 通りかかった。コンビニの帰り。
@11 | gal home evasive left | ore doubt right
ore: 手ぶらだけど。\nていうか、俺、住所教えたっけ？
@12 | gal home fluster point | close pan-left
gal: く、靴に書いてあったし。\nこの坂の減り方してたし。
@13 | ore wry
ore: 番地まで出るのか、あの占い。
@14 | gal home sad left | ore worried right
ore: ……まあ、あったまろう。\n自販機のココアでいい？
@15 | hot_can cocoa
[fade]
@16 | gal home sad clasp | close pan-left
[tap]
gal: ほんとはね、止めに来たの。\nあしたは家で寝てなって。\n言うこと、十個くらい考えてきた。
@17 | gal home sad clasp left | ore neutral right
ore: 聞くよ。ひとつめから、どうぞ。
@18 | gal home worried | close pan-left
gal: ……それが、歩いてるうちにぜんぶ落とした。\nきょう、変なもの見ちゃってさ。\n見たのか、見たかったのか、わかんないけど。
@19 | ore doubt | close pan-right
ore: 変なものって？
@20 | gal home serious right | ore away far-left
gal: 言わない。ウチの目、いま信用できないから。\n……ねえ。\n知らないほうがいいことって、あると思わない？
@21 | ore closed | close pan-right
ore: 思うよ。知らせないほうがいいことも。\n八か月、試してみた。\n毎日ちょっとずつ、隣が遠くなるんだ。
@22 | gal home angry fists | close pan-left
gal: ……なんで、こういうときだけ\nまっすぐ歩くかなあ。\nかかと、外しか減ってないくせに！
@23 | gal home pout fists x=-60 | ore shock x=85 | tilt | focus
ore: 痛っ！\nなんで殴った、いま！ [effect SE_DON2]
@24 | gal home wry hip
gal: 気合。……十時に駅ね。\nあんたが何て言おうと、ついてくから。\n最後まで、ウチが連れてく。
@25 | gal home shy left | ore tender right
ore: ……ありがとう。\n正直、ひざが言うことを聞くか、\n自信がなかったんだ。
@26 | gal home away | wide
[ギャル]は空き缶を捨てて、歩きだした。\nサンダルの音が、五歩で止まる。
@27 | phone_behind
うしろ手に握ったスマホから、\nミント色のひもが垂れていた。\n指に巻いては、ほどいている。
@28 | ore worried | close pan-right
ore: どうした？　忘れ物？ [music off fade]
@29 | gal home sad | close pan-left
gal: あした、何を見ても。\nウチのことも、嫌いになっていいから。
ore: え……。\nおい、それ、どういう――。
[wait 0.5] [music 15 fade]
