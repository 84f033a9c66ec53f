!cleared-road

@1 downtown night | ore serious | close
[wait 0.5] [music off]
@2 station_front night | kano neutral left | ore serious right
ore: ひとりじゃ、なかったよな。\nとなりに、背の高い人がいた。
@3 | kano dark | close
kano: ……見てきたみたいに言うね。
@4 | dim | photo_crumpled scale=1.3
ore: 見たんだ。\nしわだらけだけど、よく撮れてる。 [music 11]
@5 | kano surprised | face | dim
kano: それ……。
@6 downtown night | ore sad | close
ore: 八月だ。実家にいるはずの。\nこの人、先週の土曜もいっしょだったろ。\nゴンダが見てる。
@7 station_front night | kano worried cover left | ore sad right
ore: 怒ってるんじゃないんだ。\nいや、怒ってるのか。わからない。
@8 downtown night | ore cry | close
ore: ただ、こんなふうに笑うんだなって。\n俺、知らなかったから。
@10 station_front night | kano sad left | ore sad right | wide | dim
[music off fade]
@11 | kano cold | close
kano: どこに、あったの。
@12 downtown night | ore evasive
ore: 部室の、ロッカーの脇。\n手帳と、いっしょに。
@13 station_front night | kano cold | face
kano: わたしを駅に行かせて、そのあいだに？\n「[俺]くんがいてよかった」。\nそう言ったのを聞いて、そのあとで？
@14 | kano angry fists | close tilt | shock
kano: 開かないでって、言ったのに！\nお願いしますって、言ったのに！ [effect SE_SHOCK] [shake 3 2]
@15 downtown night | ore shock | close
ore: ご、ごめん。\nでも、じゃあ、この人は誰なんだよ。
@16 station_front night | kano sad | close
kano: ……いとこ。\nお盆に会って、川まで乗せてもらったの。\n日帰りで。……ほんとだよ？ [music 12]
@17 | kano sad left | ore surprised right
ore: いとこ？\nだったら、なんで丸めたりしたんだ。
@18 | kano pout cover
kano: 変な顔だからだよ。奥歯まで写ってて。\nでも、捨てられなかったの。\nことしの夏の写真、それ一枚だけだから。
@19 downtown night | ore worried | close
ore: 一枚だけって。そんなはず……。
@20 station_front night | kano cry | close
kano: [俺]くんが最後にわたしを撮ったの、\nいつか知ってる？　二月だよ。\n三月から、目もあんまり合わない。
@21 | dim | photo_crushed | tilt | focus
写真が、手から引き抜かれた。\n[カノジョ]は表も見ずに、まず裏を確かめ、\n貼りついた紙ごと、握りこんだ。 [effect SE_CATCH] [use ITEM_PHOTO]
@22 | kano sad clasp photo right | ore away far-left
kano: わたし、笑ってるよ。\n[俺]くんの前でも、ちゃんと。
@23 | old_sneaker taped
kano: そういうとき、[俺]くんはいつも、\n下を向いてるの。\n申しわけなさそうに、自分の靴を見てる。
@24 | kano sad | face
kano: 知らない顔なんじゃないよ。\n見てなかった顔だよ。
@25 downtown night | ore sad | close | dim
ore: ……うん。\nそのとおりだ。
@26 station_front night | kano moved | close
kano: ……いまは、見てるね。\nこんな顔のときに限って。
@27 | kano moved left | ore sad right
問いつめに来たはずだった。\nいつのまにか被告席には俺がいて、\nその椅子は、妙に体に合っていた。
-> 330
