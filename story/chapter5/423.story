@1 mall day | kano date neutral left | ore neutral right
[wait 0.5] [music 17]
@2 | ore tender | close pan-right
ore: [カノジョ]の食べたい物にしよう。\nできれば、スプーンでいけるやつ。\nその指、箸だと痛いだろ。
@3 | kano date surprised clasp | close pan-left
kano: ……気づいてたの？\nおとといから、おうちでも\nお豆腐ばっかり食べてるの。
@4 | hands_look
彼女は両手を、しばらく見ていた。\n隠すかと思ったら、隠さなかった。
@5 | kano date shy left | ore smile right
ore: カレーでも、グラタンでも。\nきょうは、いつものじゃなくていいからさ。
@6 | kano date laugh | close pan-left
九軒ぶんの見本を、真剣に二周したすえ、\n彼女はオムライスを指さした。\n選んで同じなら、それは別の料理だ。
@7 | kano date tender | close pan-left
[gauge kano]
@8 | wide pan-up
[music off fade] [fade]
-> 407
