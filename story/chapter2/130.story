@1 downtown dusk | kano surprised | close
[wait 0.5] [music off]
kano: え……。\n怒るところ、そこじゃないでしょ。
@2 | ore sad scratch
ore: あんな声、ひさしぶりに聞いた。\nよかったなって思って、それから、\n俺じゃないんだなって思った。
@3 | kano moved | close
信号が青になり、また赤になった。\n彼女は何か言いかけては飲みこみ、\n三度目に、やっと声にした。 [music 6 fade]
@4 | kano tender clasp
kano: ……習いごとの、先生なの。\n何を習ってるかは、まだ言えない。\n上手になったら、言うから。
@5 | kano tender left | ore wry right
ore: 陶芸とか？　……いや、当てないでおく。\n無口な先生に、よろしく。
@6 | ore shy left | kano laugh reach to-cheek right
彼女は背のびして、俺のほおをぬぐった。\nあんこがついていたらしい。\n俺はあの顔で、傷ついていたのか。
@7 | kano tender | close | dream
[gauge kano]
@8 | kano smile hold spoon | wide
kano: スプーン、返してくるね。\n……声、聞いててくれたんだ。\n中身じゃなくて。
@9 sky dusk
[music off fade] [fade]
-> 133
