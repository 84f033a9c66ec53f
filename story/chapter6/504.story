@1 park day | ore serious | close
[wait 0.5] [music 11 fade]
@2 sky dusk
想像してみる。夕暮れの河川敷。\nすすきが揺れ、カラスが鳴く。\n果たし状は、ゴンダに添削してもらった。
@3 | otoko shadow left | ore angry fists right | tilt
あの男が、長い影を引いて現れる。\n俺は雄たけびをあげ、地面を蹴り――
@4 gloom | old_sneaker broken
靴底が取れて、転んだ。\n男は、手を貸してくれた。 [music off fade]
@5 park day | gal date neutral left | ore sigh right
ore: 決闘しようと思ったんだけど、\nいま、想像の中で負けた。 [music 7]
@6 | gal date laugh cover
gal: ぶはっ。せめて脳内では勝ちなよ！
@7 | ore fluster fists
ore: だって、頭ひとつ大きいんだぞ。\nリーチがちがう。
@8 | ore sad | close
ore: しかも、ちょっといい人だった。\n絆創膏までくれた。
@9 | gal date smirk point
gal: いい？　ああいうのは腰。座りっぱなしだから。\nあと蛾。蛾を投げな。\n女の子みたいな声で逃げるから。
@10 | gal date evasive left | ore doubt right
ore: やけに具体的だな。\n……でも、たぶん蛾も投げられないよ。
@11 | ore wry | close
ore: ほんとは、わかってるんだ。\nみっともなく泣いて、行かないでって言う。\nそれしか、技がない。
@12 | gal date surprised | close
gal: …………。\nそれ、言えんの？　あんたが？
@13 | gal date tender
gal: いいじゃん。必殺技じゃん。\n「まあ、いいか」の百倍強いよ。
@14 | gal date shy scratch | close
gal: 会ってから初めて、かっこいいこと言った。\n内容は、泣いてすがるだけど。
@15 | gal date grin left | ore serious fists right
ore: じゃあ、練習しておくか。\nい、行かないでくれえ。
@16 | gal date laugh point
gal: 声ちっさ！　あと顔！\nやば、無理、マスカラ落ちる！
@17 | slide_child | gal date laugh left | ore laugh right | wide
つられて、俺も吹きだした。\nすべり台の子どもが、滑るのをやめた。
@18 sky day | petals ginkgo
笑うと、息を吐く。吐くと、吸える。\nそんなしくみも、今週は忘れていた。
@19 park day | ore tender | close
最悪の場合にやることが、ひとつ決まった。\nそれだけで、最悪が少し小さくなった。
@20 | gal date moved rub | close
[ギャル]は、まだ目じりをぬぐっている。\n笑いやんでからのほうが、\n長くぬぐっていた。
@21 | gal date away | wide
「言われてみたいもんだわ」\nそう聞こえた気もするが、\nちょうど、いちょうがざっと鳴った。
@22 | gal date smile | petals ginkgo
[gauge gal]
@23 | petals ginkgo
[wait 0.5] [music off fade]
-> 506
