@1 sky morning
[wait 0.5] [music 1 fade]
@2 ore_room day
水曜日。講義はない。\nついでに、眠った覚えもない。\n天井の木目には、だいぶ詳しくなった。
@3 | ore think chin home | desk
手持ちの札を並べてみる。\n宛先ちがいのメッセージが一通。\n灰色の髪の男がひとり。ビルが一棟。
@4 back_street dusk | otoko shadow back | flashback
どう並べかえても、同じ役ができる。\nできれば一生、あがりたくない役だ。
@9 ore_room day | phone none sweater
[カノジョ]からは、ゆうべから何もない。\n毎朝七時に届く「おはよう」が、\nきょうは三時間、遅刻している。
@10 | ore worried phone home | close
[wait 0.5]
@11 | ore sigh scratch home
窓の外は、夕方から降りそうな色だ。\n土曜まで、あと三日。この午前を、何に使おう。
@12 | ore think crossed home | think
[question 0]
* 二度寝する [kano +0] -> 201
* リツに\n探りを入れる [kano -6] -> 202
* 本人に\n連絡する [kano +6] -> 203
