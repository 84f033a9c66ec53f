# Wednesday. Her claim: no other man has been in her room. The socks refute it.

@1 back_street night | ore serious point | tilt-left | speed
[wait 0.5] [music 13]
@2 back_street night | dim | item_idcard | focus
[effect SE_GIWAKU2]
@3 back_street night | ore serious | close
ore: 沓沢ビルの入館証。君の顔写真。\n発行は、七月だ。
@4 back_street night | kano shock date | close
kano: ……どこで、それを。\nずっと探してたのに。
@5 back_street night | ore wry scratch
ore: 面接の三か月前から用意するなんて、\nさすがだなって、感心してた。
@6 back_street night | kano sigh left date | ore wry right
kano: そこは、疑ってよ……。
@7 back_street night | dim | item_idcard
kano: ……角、丸くなってるでしょう。\n毎日みたいに、使ってたから。
@8 back_street night | kano serious point date
kano: 家庭教師は、ウソ。教えてないの。\nわたしが、教わってるの。\n上、見て。三階の窓。
@9 back_street night | pan-right
[fade]
@10 workshop day | otoko serious work | flashback
kano: あそこはね、靴の工房。\n表にまわれば、看板も出てるよ。\nあの人は職人さんで、わたしの先生。
@11 back_street night | ore surprised | close
ore: 靴……？\n先生って、靴づくりの先生か？
[fade]
@12 back_street night | kano wry scratch date
kano: [俺]くん、裏口しか見ないんだもん。\n尾行って、そういうものだけど。
@13 back_street night | ore worried left | kano neutral right date
ore: じゃあ、その指の絆創膏は。
@14 back_street night | plasters date
kano: 針で刺したの。三十八回。\n料理でこんなに切る人、いないよ。
@15 back_street night | ore worried point
ore: 刃物は？　太い針は？\nかわを剥ぐとか、そういう物騒なのは。
@16 back_street night | blade
kano: 革だよ。牛さんの。\n……なんの皮だと思ってたの？
@17 back_street night | ore evasive | close
ore: それは聞かないでほしい。\n俺の足を、やたら見てたのも？
@18 back_street night | kano tender clasp date | close
kano: 練習には、お手本がいるから。\n二十五・五センチ。甲は高め。\n右だけ、ちょっと外を向くの。
@19 back_street night | dim | ore worried | close | think
つながってしまう。ぜんぶ、きれいに。\nしかも、これはウソをつく声じゃない。\n信じたい。\nのどから手が出るほど、信じたい。
@20 back_street night | kano smile date
kano: ね？　ただの習いごと。\nへたなうちは、言いたくなかったの。
@21 back_street night | ore sad left x=-50 | kano tender reach to-chest right date x=40
kano: だから、もう帰ろう？\n駅まで二百歩。手、つないでいいよ。
@22 back_street night | ore sad | face
ore: ……水曜日は？
@23 back_street night | kano neutral date | face
kano: …………水曜日？
@24 back_street night | kano neutral left date | ore serious right
ore: 風邪で寝てるって、飲み会を休んだ。\n次の朝には、もう治ってた。\n習いごとなら、仮病はいらない。
@25 kano_room night drawn | cat | flashback
kano: ……猫を、預かってたの。\n工房の子。カカトっていうんだけど。
@26 back_street night | ore doubt
ore: 猫を預かると、風邪をひくのか？
@27 back_street night | kano pout crossed date
kano: うち、ペット禁止でしょう。\n誰にも来てほしくなかったの。\n大家さん、耳がいいから。
@28 back_street night | ore think chin | close
ore: その猫は、誰が部屋まで運んだんだ。\n雨だったろ、あの晩。
@29 back_street night | kano evasive fists date
kano: わたしだよ。ひとりで迎えに行って、\n抱っこして帰ったの。六キロを。
@30 back_street night | ore serious left | kano evasive right date
ore: 飼い主は、ついてこなかった？
@31 back_street night | kano cold date | close
kano: 来ないよ。先生と生徒だもん。\n会うのは、工房の中だけ。
@32 back_street night | ore doubt | close
ore: ここは工房の外だけど。\n昼間のバーも。
@33 back_street night | kano dark date | close tilt
kano: 課外授業です。
@34 back_street night | kano dark left date | ore worried right
ore: 敬語になった……。\nじゃあ、猫の荷物は？\nあの人の持ち物がまざってたり。
@35 back_street night | kano angry crossed date
kano: ないよ。猫と、かごだけ。\nあの人のものなんて、糸一本ない。
@36 back_street night | ore serious | close
ore: 部屋には、上げてないんだな。\n玄関で靴を脱がせたことも、ない。
@37 back_street night | kano sad clasp date | close
kano: あの部屋は、わたしのいちばん内側。\nそこだけは、疑われたくないな。
@38 back_street night | kano tender date | face
kano: わたしの部屋に上がった男の人は、\n九百七十日で、[俺]くんひとりだけ。\n……ほんとだよ？
ore: 俺ひとり。二十五・五センチの、\n俺ひとりだけ。
@39 back_street night | ore angry point | close tilt | focus
ore: それなら、あの部屋にあったあれは、\nいったい、誰が脱いだんだ。
@40 back_street night | dim | pocket | focus
[evidence 2]
-> 604 612 617
