!cleared-road

@1 back_street dusk | kano shock | face
[wait 0.5] [music off]
[tap]
@2 | kano sad | close
kano: ……電話まで、聞いてたんだ。
@3 | ore serious point
ore: 着く前から、裏口だって知ってた。\n「わたし」だけで、鍵があいた。\n「気づいてない」とも言ってた。
@4 | kano sigh clasp
kano: うん。言った。\n……降参。ぜんぶ話すね。
@5 | ore worried | close
ore: ま、待って。深呼吸する。\n……どうぞ。
@6 | kano evasive chin
kano: 電話は、ここのお母さん。\n表は工事中だから裏からどうぞ、って。\n気さくな人で、敬語は禁止なの。
@7 | kano neutral left | ore doubt right
ore: 会う前から？\n……じゃあ、六十一キロっていうのは。
@8 | kano wry point
kano: その子の工作、ハンモックなの。\nお父さんを乗せて、驚かせたいんだって。\n体重は、偶然。
@9 | kano evasive clasp | close
kano: 黙ってたのはね、お金をためたかったから。\n卒業したら、ふたりで使うぶん。\n……ほんとだよ？
@10 | ore surprised | close
ore: ふたりで、って……。\n俺と、[カノジョ]の？ [music 12]
@11 | kano sad | close
kano: 卒業まで、百四十五日だよ。\n[俺]くん、そのあとの話、\n一回もしてくれたことないでしょ。
@13 | ore sad scratch
ore: それは……。\nいまのままで、楽しいからさ……。
@14 | kano cry | close
kano: わたしばっかり先のことを数えて、\n[俺]くんは、うしろからついてくるだけ。\n……ときどき、疲れちゃうよ。
@15 | ore sad | face | think
これは、ほんとうのことだと思った。\nほかのぜんぶがどうであれ、これだけは。\n何ひとつ、言い返せなかった。
@16 | clerk neutral gift left | kano shock right
配達員: 沓沢さんにお荷物でーす。\nあ、いつもどうも。\nまたハンコ、お願いできますか。
@17 | clerk neutral gift left | kano dark right | close
kano: はじめまして。
@18 | ore doubt point
ore: いま、「いつも」って。\nというかあの人、さっき道具屋に……。
@19 | kano smile clasp
kano: よく似た人って、いるものだね。\nわたしにも、あの人にも。
@20 | ore closed clasp
ore: ……そうだよな。もう、よそう。\n将来を考えてくれてる人を、\n俺は棚のかげから疑ってた。ごめん。
@21 | kano surprised | close
[tap]
@22 | kano tender hold ticket
kano: 罰として、拾ったあんみつ券は没収です。\nそれと、小指。出して。
@23 | kano tender left | ore shock right
ore: つ、詰めるって？　あの刃物で？\n……あ、ちがう。ゆびきりか。 [music 4 fade]
@24 still6
[tap]
kano: もう、うしろをついてきません。\nウソついたら、針千本。\n……いちばん太いの、買ってあるからね。
@25 back_street dusk | ore wry | close
ore: 説得力がすごい。\n約束する。二度としない。
@26 | kano tender | close
kano: うん。……上は見ないで。\nわたしの顔だけ、見てて。
@27 | kano smile left | ore laugh right
ore: 見てるよ。\n面接、うまくいくといいな。
@28 | kano smile wave | wide pan-right
kano: ありがとう。\n三時間くらいかかるから、先に帰ってね。
@29 | kano away | wide pan-right
[effect SE_WALK_W]
@30 back_street dusk
[tap]
-> 127
