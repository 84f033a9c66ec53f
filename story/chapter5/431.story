@1 crossing dusk | kano date neutral left | ore serious right
[wait 0.5] [music off fade]
@2 | ore doubt crossed
ore: でも、二十分は長いよ。\n俺なら、二分で戻れる。
@3 station_front dusk | kano date dark | close
kano: 二分。\n……いま、二分とおっしゃいました？
@4 crossing dusk | ore evasive | close pan-right
ore: お、おっしゃいました。
@5 station_front dusk | kano date serious point
kano: あの階の個室は、四つです。\nひとり三分として、前に二十人。\nはい、何分待ちでしょう。
@6 crossing dusk | kano date cold crossed left | ore worried right
kano: そこに手を洗う列と、鏡の列が加わります。\nなお男性用は、同じ広さで九人入れます。
@7 | ore shock | close tilt pan-right
ore: 十五分……いや、もっとか。\nそんな世界だったのか、あの壁の向こうは。
@8 station_front dusk | kano date closed clasp
kano: 二十分は、むしろ好記録なんだよ。
@9 gloom | ore sad
ore: ごめん。全国の設計士にかわって謝る。\n個室は、倍にするべきだ。
@10 station_front dusk | kano date smile | close
kano: わかってくれれば、いいの。\n社会が一歩、前に進んだね。
@11 crossing dusk | kano date wry wave left | ore neutral right
kano: じゃあ、行くね。\n……時間の話で、よかった。
@12 | ore doubt chin
ore: うん、勉強になった。\n……時間じゃない話が、あったのか？
@13 station_front dusk | kano date away distant
[wait 2] [effect SE_WALK_W]
@14 sky dusk
[wait 2]
-> 417
