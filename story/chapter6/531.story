@1 bar_front day
[loading]
[wait 0.5] [music 15]
[tap]
[fade]
@2 | ore surprised | wide
れんがの壁。アーチの扉。\n灯の消えたネオンには、見覚えがあった。
@3 | gal date neutral left | ore shock right
ore: ミルフィーユじゃないか。\nおととい、俺がぜんぶしゃべった店だぞ。
@4 | gal date sigh
gal: ミルフェリア。昼はコーヒー出すの。\n言ったじゃん、ないしょ話の店だって。
@5 | gal date serious | close
gal: 入ったら、すぐ左の植木の裏。\n何が聞こえても、立たない。いい？
@6 | ore serious | close
なぜ植木の位置まで決まっているのか。\n聞くことの一覧に足して、俺は扉を押した。
@7 bar day
[effect SE_BELL_DOOR] [music off] [fade]
@8 | master bow closed | coffee scale=0.4 x=-180 y=200
マスターは、かがんで進む客ふたりに\n目を閉じたまま一礼し、\n植木の裏へ、コーヒーをふたつ置いた。
@10 | kano date smile left | otoko neutral right | cafe_table | peek
葉のすきまに、奥の席が見える。\n灰色の髪。\n大きな手。\n柱時計が、三つ鳴った。
@12 | kano date shy clasp | close | peek
kano: きょうで、百日ですね。\n最初の日は、わたし、\n泣いてばかりだったのに。
@13 | otoko tender | close | peek
男: ……よく、続いたな。\n指、見せてみろ。
@14 | kano date sad left | otoko closed right | cafe_table | peek
kano: [俺]くんには、もうすぐ言います。\nこれ以上、あの顔を見ながら\nウソをつくのは、無理だから。
@15 | ore shock | face | shock
百日。きのうのナプキンの、99。\n「もっと、ないしょ」のほうの数は、\nこの男との日数だった。 [music 11]
@16 | gal date worried left | ore angry fists right | cafe_table
ore: 手、握ってる。\nあいつ、いま、手を。
@17 | gal date angry | close
gal: 座って。見てるだけかもしんないでしょ。\n……ったく、あのバカ兄……。
@18 | ore doubt | close
ore: バカに？
@19 | gal date fluster wave | cafe_table
gal: バカに、デカいじゃん、って。手が。\nいいから頭、下げる！
@20 | gal date worried left | ore sad right | cafe_table
ore: もうすぐ言います、だって。\n俺、ふられる予約が入ってたんだ。
@21 | ore sad right | gal date serious reach to-arm left | close
gal: 何を言うかは、言ってなかった。\n半分だけ聞いて、残りを自分で書くな。
ore: ……痛いって、腕。\nそんなにつかまなくても、立てないから。
@22 | gal date sad | close
gal: ごめん。\nこれは、ウチがつかまってるだけ。
@24 | kano date tender left | otoko neutral right | cafe_table | peek
[fade]
-> 532
