!cleared-road
!bad-end retry 320

@1 platform night
[loading]
[wait 0.5] [music 31]
@2 | ore smile back
[tap]
@3 platform night train
[effect SE_TRAIN2] [fade]
@4 platform night far | kano neutral distant x=60
階段をまちがえて、反対のホームに出た。\n線路の向こうに、[カノジョ]が見える。 [effect SE_TRAIN1]
@5 | kano serious clasp photo distant x=60
ごみ箱の前で、写真の裏から\n何かを、そうっとはがしている。
@6 | kano cold | close pan-left
薄い紙だ。それを半分に裂いた。\n重ねて、また半分。また半分。\nきちんとした人は、破り方もきちんとしている。
@7 | kano evasive distant x=0 | scraps_drop
右を見て、左を見て、捨てた。\nごみを出すにも、安全確認。
@8 platform night train | ore laugh wave
俺は大きく手を振った。\nちょうど電車が入ってきて、\n俺の愛は、六両編成にさえぎられた。
@9 train night | kano think | close
[カノジョ]が乗る。ドアが閉まる。\n窓の中の横顔は、\n大仕事を終えた人のようだった。
@10 platform night far | petals paper
電車の起こした風が、ごみ箱の口から、\n白いものを、ふわりと巻きあげる。\n十月の桜だ。世界が祝っている。
@11 platform night | ore smile hip | petals paper
とはいえ、恋人のごみは俺のごみ。\n幸せな人間は、公共心も強い。\n俺は階段を渡って、拾いに行った。
@12 | ore away back
[music off fade] [fade]
@13 | dim | item_scraps scale=1.25
[tap]
@15 | ore doubt | close
ore: 領収書……旅館の。\n「八月」「一泊」「二名」……「沓沢様」。
@16 | ore shock | face | think
日帰り、と言っていた。\n日帰りの中に、一泊が入っている。\nそれに沓沢は、あのビルの名前だ。
@17 burst | ore surprised point
ore: ……下見だ！\n俺と行く旅行の！ [music 17 fade]
@18 platform night train | ore moved clasp
いとこの沓沢さんに、俺の役を頼んだのだ。\n枕の高さまで確かめて、気持ちは日帰り。\nどこまで行き届いた人なんだろう。 [effect SE_TRAIN3]
@20 platform night | ore surprised wave | petals paper
回送電車の風が、最後の一枚をさらった。\n待ってくれ。それは「二名」の「二」だ。\n俺たちの、だいじな「二」だ。
@21 | ore laugh run | dream | petals paper
ホームの端でつかまえて、ポケットへ。\n誘われたら、うんと驚いてみせよう。\n下見から二か月、まだ誘われない。\nまあ、いいか。 [effect SE_DASH1]
[{item}]を手に入れました [get ITEM_GOMI]
[effect SE_TRAIN2]
