@1 apartment day | ore fluster right | gal date shy reach to-mouth left | close
[wait 0.5] [music off fade]
@2 | ore shock | face | shock
まずい。これは、どう見ても浮気だ。\n浮気を調べに来て、\n彼女の家の前で、浮気の形になっている。 [effect SE_SHOCK]
@3 swirl | ore think chin
何か言って、この空気を壊さなくては。\n色気のかけらもない一言を。順に検討しよう。 [music 7]
@4 hearts | gal date shy | close
「まつげ、長いね」。\n論外だ。火に油である。
@5 swirl | ore evasive | close
「心臓、速いね」。\nもっといけない。医者でも言わない。
@6 | ore closed crossed
「いい匂いがする」。事実だが、最悪だ。\n……待て。匂いは使える。\nいちばんときめかない匂いに変えればいい。
@7 burst | ore grin point
職場の話題。食べ物。親しみやすさ。\nすべての条件を満たす答えが、出た。
@8 apartment day | ore smile right | gal date surprised reach to-mouth left
俺は彼女の指を少しずらし、ささやいた。\n「焼き鳥の匂いがする。たれの」
@9 | gal date dark | close
gal: ……ウチ、けさ、髪。\n二回、洗ったんだけど。
@10 | gal date angry wave | close tilt
[wait 0.3] [music off fade]
@11 burst | ore shock slapped | close tilt-left | focus
[effect SE_BINTA] [music off]
[fade]
@12 sky day
いい音だった。\n[カノジョ]がごみを出して戻ったあとで、\nほんとうによかった。
@13 apartment day | gal date pout crossed left | ore cry slapped right
ore: ウソです。花の匂いでした。\n気まずくて、たれを足しました。 [music 17]
@14 | gal date cold | close
gal: 知ってる。だから叩いたの。\nなかったことにするの、うますぎ。
@15 | gal date away left | ore sad right | wide
[gauge gal]
@16 doorway day | peek
[wait 0.5] [music off fade]
-> 521
