@1 campus dusk | ore wry wave | pan-left
[wait 0.5] [music 2]
ore: よっ。奇遇だな。\nなに、落としもの？
@3 | kano fluster fists | close tilt pan-right
kano: ひゃっ！　ち、ちがうよ、どんぐり！\nどんぐり拾ってるの。ほんとだよ？\nあっちのほうが多いから、行くね！
@4 | close pan-up | petals ginkgo
見上げる。いちょう、いちょう、いちょう。\nこの並木に、どんぐりのなる木はない。
@5 | kano away distant right | ore away far-left | petals ginkgo
[カノジョ]は走っていった。\n軽く聞けば、軽い答えが返ってくる。\n手もとには、ぎんなんの匂いだけ残った。 [effect SE_DASH0]
@6 sky dusk
[fade]
-> 306
