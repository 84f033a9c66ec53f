@1 mall day | kano date away distant x=150 | ore away left
[wait 0.5] [music 17]
[tap]
三往復目でふり返ると、審査員がいない。\n見まわすと、紳士物の売り場の前に、\n白いワンピースが立ち止まっていた。 [music off fade]
@2 | mannequin right | kano date tender chin left | wide
[effect SE_GIWAKU2]
@3 | mannequin right | ore evasive left
ore: ず、ずいぶん見あげるんだな、そのマネキン。\n俺より頭ひとつ大きいけど、知りあい？ [music 7]
@4 | kano date fluster wave | pan-left
kano: ひゃっ。ち、ちがうの。\nお父さんに、こういうの、どうかなって。\n……ほんとだよ？
@5 | kano date evasive left | ore doubt right
ore: お父さん、写真だと\n[カノジョ]より小さくなかったか？
@6 | kano date wry clasp | close pan-left
kano: 最近、伸びたの。\n……ね、おなかすかない？ [music 17 fade]
@8 | kano date walk smile left | ore closed walk right | wide
五十代にも、成長期はあるのだろう。\n探偵禁止。探偵禁止。\n俺は心の虫めがねを、そっと伏せた。
-> 405
