@1 station_front day | kano date smile clasp
[wait 0.5] [music 6]
@2 | ore smile
ore: 靴、新しいんだな。キャラメルみたいな色の。
@3 | her_shoes
ore: 縫い目が、ところどころ踊ってる。\nなんか、いいな。一生けんめいで。\n[カノジョ]に似てるよ。
@4 | kano date surprised | face
kano: …………似てる？ [music off]
@5 | kano date surprised cover left | ore fluster shrug right
ore: あ、いや、靴に似てるって変か。\nほめたんだ。かなり上のほうの意味で。 [music 6 fade]
@6 sparkle | kano date moved clasp | close
kano: ううん。うれしい。すごく、うれしい。\nこれね、世界に一足なんだよ。\n左の小指が、ちょっと痛いけど。
@7 station_front day | kano date shy left | ore smile right
ore: じゃあ、きょうはゆっくり歩こう。\nどこで買ったんだ？
@8 | kano date evasive scratch | close
「小さいお店」とだけ、彼女は言った。\n追わない。きょうの俺は、探偵ではない。
@9 | kano date laugh walk | wide
歩きだしてからも、彼女は\n三歩に一回、自分のつま先を見て笑った。\n顔を見ろというのは、こういうことか。
@10 | kano date tender | close
[gauge kano]
@11 sky day
[music off fade] [fade]
-> 403
