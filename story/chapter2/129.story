@1 sweets_shop dusk | buchou laugh left | ritsu neutral | mame smile right | sweets_table
[wait 0.5] [music off]
部長: あんみつ一杯は、七千歩。\n諸君、借金のつもりで食え。
@2 | kano laugh clasp | sweets_table
kano: わたし、白玉も足します。\nきょうはいっぱい、ほめられたから。
@3 | ore worried | close | dim
部長に、親友のリツに、後輩のマメ。\n俺だけいない、散歩同好会だ。\nそして家にいるはずの人は、上機嫌だった。 [music 9 fade]
@4 | ritsu smirk chin | close
リツ: へえ。あの人、ほめるんだ。\nで、どうなの。あの人とは。
@5 | kano shy clasp | close | dream
kano: きびしいよ。無口だし、目も合わないし。\nでもね、「悪くない」って言われると、\n一週間ぶん、うれしいの。
@6 | ore shock cover | close
ore: （あの人……？\n俺は毎日、かわいいと思ってるぞ。\n思ってるだけだけど……）
@7 | ore shock hold spoon | close | spoon_kanten
スプーンの先で、寒天が震えている。\n地震かと思ったら、俺だった。
@8 | mame think chin | sweets_table
マメ: 自分、あの人こわいっす。\nどこがそんなにいいんすか？
@9 | kano tender | close | dream
kano: 手、かな。大きいのに、すごく器用で。\nうしろから手を添えられると、\nああ、こうすればよかったんだって思うの。
@11 gloom | ore cry | close
うしろから。手を。\n俺は自分の手を見た。\n黒蜜がついていた。
@12 sweets_shop dusk | buchou serious point
部長: 声が大きい。十歩先まで届くぞ。\nマメ、そこの障子を閉めろ。 [effect SE_SLIDE_DOOR] [music off]
@14 | ritsu shadow back x=170 scale=0.8 | shoji right full | ore serious bend left x=60 | medium | dim
リツ: ……で、[俺]にはいつ言うの。\n私の土曜日、そろそろ在庫がないんだけど。
声が低くなった。\n俺は障子に、耳の形がつくほど寄った。 [music 11 fade]
@15 | mame worried cover | dim
マメ: 先輩、知ったら泣くっすよ。\nぜったい、立ってられないっす。
@16 | kano sad | close | dim
kano: ……うん。わかってる。\n土曜が終わったら、決める。\nそれまでは、いつもどおりでいたいの。
@17 | ore shock | face | think
ore: （決める。\n……何を。どっちに）
続きを聞けば、わかる。わかってしまう。\n気がつくと、俺は立ちあがっていた。
@18 | clerk neutral back x=-170 | ore cry run x=90 | wide | speed
店員: 無料のお客さま。\nさくらんぼが残っておりますが。
[wait 0.5] [effect SE_DASH0] [music off fade]
[wait 1.5] [effect SE_DASH0]
kano: いまの、ぺたんって音……。\n[俺]くん！？ [effect SE_SLIDE_DOOR]
[wait 2]
@19 downtown dusk | kano worried hold spoon left | ore sigh right | wide
大通りの赤信号で、つかまった。\n彼女は、スプーンを握ったままだった。
@20 | kano worried clasp | close
kano: はあ、はあ……。\n……どこから、聞いてた？
[question 1]
* 何も\n聞いてないよ [kano +0] -> 131
* あの人って\n誰だよ [kano -6] -> 132
* 楽しそうな\n声だったな [kano +6] -> 130
