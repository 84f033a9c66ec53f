@1 park night | ore sad | close
[wait 0.5] [music 4]
ore: 身代金ですね。……六百四十円あります。\n足りないぶんは、分割で。
@2 | gal neutral crouch left y=-170 scale=0.85 | drunk sigh back right | wide
酔っぱらい: おお、やだやだ。カツアゲかい。\n兄ちゃんも、出すのが早いよ。\n若いってのは、罪だねえ。
@3 | gal dark | close | dim
[ギャル]は、何も言わなかった。\n財布を俺のポケットにねじこみ、\n笑顔のまま、俺の足首をつかんだ。 [music off]
[fade]
-> 228
