@1 mall day | wide pan-right
[wait 0.5] [music 17]
@2 | kano date smile left | ore neutral point right
ore: 案内板があるよ。\n広いなあ。食べるところ、何階だろう。
@3 | kano date think reach plastered left | pan-right
「わたしも初めて来たから」と、\n彼女は絆創膏の指を、板にのばした。
@4 | floor_guide
ore: ええと、ふつうは上のほうだよな。\n六階が映画館で……。
@5 | floor_guide pointed | focus
[effect SE_GIWAKU2]
@6 | ore doubt | close pan-right
ore: そこ、四階だよ。\n「紳士小物・名入れ」。\nたぶん、食べられない。
@7 | kano date evasive point | close pan-left
kano: す、すべったの。絆創膏で。\n五階だね。はい、レストラン。\n何にする？
@8 | floor_guide pointed scale=1.2 y=-70
初めての人の指は、ふつう、少し迷う。\nその指は、家に帰るみたいに\nまっすぐ四階へ行った。
@9 | plasters date
それにしても、絆創膏がまた増えている。\n人さし指のは、まだ新しい。
@10 | kano date smile clasp | pan-left
[question 1]
* いつもの\nオムライス [kano +0] -> 406
* [カノジョ]の\n食べたい物 [kano +6] -> 423
* 四階に\n何があるの [kano -6] -> 422
